/*
 * Tests BrandingService, which keeps institution names and base64 logos in a PreferencesStore, and
 * buildBrandingHeader, which renders them with a report title as an HTML block. save trims each
 * value and removes the key of a blank one, load reads the values into another service over the
 * same store, and reset clears them all. The header is a plain block when nothing is set and a
 * branded container otherwise. Stored texts are escaped, and their Latin stretches are isolated by
 * latinNamesIsolatedHtml and isolatedHtml.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/export/branding_header.h"
#include "core/export/branding_service.h"
#include "core/preferences_store.h"
#include "support/printed_pages.h"
#include "support/temp_folder.h"

using namespace Qt::StringLiterals;

namespace {

// Members are built in declaration order, so each test's temporary folder exists before the
// preferences file in it, and branding is bound to that store.
class BrandingTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::shared_ptr<PreferencesStore> preferences = std::make_shared<PreferencesStore>(folder.file(u"prefs.ini"_s));
    BrandingService branding{preferences};
};

TEST_F(BrandingTest, savesTrimmedValuesAndRemovesBlankOnes)
{
    // A value that is only spaces is stored as nothing, so deptNameKey is removed. The other
    // values lose their outer spaces, and the missing fifth value leaves no secondary logo.
    branding.save(u"  جامعة  "_s, u" "_s, u"Dept"_s, QString(u"  aGVsbG8=  "_s), std::nullopt);
    EXPECT_EQ(branding.mainOrgName(), QString::fromUtf8("جامعة"));
    EXPECT_FALSE(branding.deptName().has_value());
    EXPECT_EQ(branding.mainLogo(), QString(u"aGVsbG8="_s));
    EXPECT_FALSE(preferences->contains(BrandingService::deptNameKey));
    EXPECT_EQ(preferences->getString(BrandingService::deptNameEnKey), QString(u"Dept"_s));

    // A second service over the same store sees the saved values only after load.
    BrandingService reloaded(preferences);
    reloaded.load();
    EXPECT_EQ(reloaded.mainOrgName(), branding.mainOrgName());
    EXPECT_FALSE(reloaded.hasSecondaryLogo());

    branding.reset();
    EXPECT_TRUE(branding.isEmpty());
    EXPECT_FALSE(preferences->contains(BrandingService::mainOrgNameKey));
}

TEST_F(BrandingTest, withoutBrandingTheHeaderIsThePlainBlock)
{
    // With nothing saved the header is the plain block: the title in an h1 and the export
    // date-time between left-to-right isolate marks.
    const QString header = buildBrandingHeader(u"تقرير"_s, branding);
    EXPECT_TRUE(header.startsWith(u"<div class=\"header\""_s));
    EXPECT_TRUE(header.contains(QString::fromUtf8(">تقرير</h1>")));
    EXPECT_TRUE(header.contains(QRegularExpression(
        QString::fromUtf8("تاريخ الاستخراج: \u2066\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\u2069</p>"))))
        << "the date-time keeps its written order inside the right-to-left line";
}

TEST_F(BrandingTest, onlyASecondaryLogoGivesTheBrandedBlockWithoutNames)
{
    // A secondary logo alone is enough for the branded container. It then has no h1 name, only the
    // rule and the title as an h2, and the logo is embedded as a PNG data URL.
    branding.save(u""_s, u""_s, u""_s, std::nullopt, QString(u"aGVsbG8="_s));
    const QString header = buildBrandingHeader(u"Title"_s, branding);
    EXPECT_TRUE(header.startsWith(u"<div class=\"branding-header-container\""_s));
    EXPECT_FALSE(header.contains(u"<h1"_s));
    EXPECT_TRUE(header.contains(u"<hr "_s));
    EXPECT_TRUE(header.contains(u"><bdi>Title</bdi></h2>"_s));
    EXPECT_TRUE(header.contains(u"src=\"data:image/png;base64,aGVsbG8=\""_s));
    EXPECT_FALSE(header.contains(u"image/jpeg"_s));
}

TEST_F(BrandingTest, storedTextsAreEscapedAndInvalidLogosLeftOut)
{
    // The main logo is not valid base64 and carries markup, so no img tag may come of it. The
    // names and even the title are escaped.
    branding.save(u"<script>alert('x')</script>"_s, u"A & B"_s, u"\"quoted\""_s, QString(u"not base64!\"><img"_s),
                  std::nullopt);
    const QString header = buildBrandingHeader(u"<b>"_s, branding);
    EXPECT_FALSE(header.contains(u"<script>"_s));
    EXPECT_TRUE(header.contains(u"&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"_s));
    EXPECT_TRUE(header.contains(u"<bdi>A &amp; B</bdi>"_s));
    EXPECT_TRUE(header.contains(
        u"<h3 class=\"dept-name-en\" dir=\"ltr\"><bdi><span class=\"unit\">&quot;quoted&quot;</span></bdi></h3>"_s))
        << "the English name keeps its punctuation where it was typed";
    EXPECT_TRUE(header.contains(u"&lt;b&gt;"_s));
    EXPECT_FALSE(header.contains(u"<img"_s));
}

TEST_F(BrandingTest, theHeadingIsolatesEveryLatinNameOfItsNamesAndTitle)
{
    // Even without branding, the plain heading's title isolates its Latin word in bdi with a unit
    // span.
    EXPECT_TRUE(buildBrandingHeader(mixedPeriodName, branding)
                    .contains(u"<h1 class=\"header-title\">امتحانات مقرر <bdi><span class=\"unit\">C#</span></bdi>"_s))
        << "the plain heading's title";

    // Only the three names are set. The org name, department name, English department name and the
    // title as h2 must each carry their isolated forms.
    branding.save(mixedInstitutionName, mixedDepartmentName, u"E-Exams Center"_s);
    const QString header = buildBrandingHeader(mixedPeriodName, branding);
    EXPECT_TRUE(
        header.contains(u"<h2 class=\"dept-name\">مركز الاختبارات الإلكترونية – مختبر "_s + printedCpp + u"</h2>"_s));
    EXPECT_TRUE(header.contains(u"<h1 class=\"org-name\">جامعة الملك عبدالعزيز <bdi>"_s));
    EXPECT_TRUE(header.contains(u"<h3 class=\"dept-name-en\" dir=\"ltr\"><bdi><span class=\"unit\">E-Exams</span> "
                                u"Center</bdi></h3>"_s));
    EXPECT_TRUE(
        header.contains(u"<h2 class=\"report-title\">امتحانات مقرر <bdi><span class=\"unit\">C#</span></bdi>"_s));
}

// Each Latin stretch of a printed text reads in its own direction; each of its words that holds a
// sign is one unit that no browser breaks; a word of letters alone may break only when it is wider
// than its column, and a text without Latin letters is only escaped.
TEST(PrintedNames, eachLatinStretchIsIsolatedAndItsWordsOfSignsKeptWhole)
{
    struct Case {
        QString text;
        QString inLine;
        QString whole;
    };
    const QString unit = u"<span class=\"unit\">%1</span>"_s;
    // inLine is latinNamesIsolatedHtml, which wraps only each Latin stretch; whole is
    // isolatedHtml, which wraps the whole text as well. A text that is Latin throughout gets a
    // single bdi from both, and "A & <B>" makes only the escaped "<B>" a unit. Digits and signs
    // with no Latin letter, as in the year range, are left unwrapped in line.
    const Case cases[] = {
        {u"برنامج C++ المتقدم"_s, u"برنامج "_s + printedCpp + u" المتقدم"_s,
         u"<bdi>برنامج "_s + printedCpp + u" المتقدم</bdi>"_s},
        {u"مقدمة في C#"_s, u"مقدمة في <bdi>%1</bdi>"_s.arg(unit.arg(u"C#"_s)),
         u"<bdi>مقدمة في <bdi>%1</bdi></bdi>"_s.arg(unit.arg(u"C#"_s))},
        {u"Programming in C++"_s, u"<bdi>Programming in %1</bdi>"_s.arg(unit.arg(u"C++"_s)),
         u"<bdi>Programming in %1</bdi>"_s.arg(unit.arg(u"C++"_s))},
        {u"قاعة B-204"_s, u"قاعة <bdi>%1</bdi>"_s.arg(unit.arg(u"B-204"_s)),
         u"<bdi>قاعة <bdi>%1</bdi></bdi>"_s.arg(unit.arg(u"B-204"_s))},
        {u"التواصل عبر +966501234567"_s, u"التواصل عبر <bdi>%1</bdi>"_s.arg(unit.arg(u"+966501234567"_s)),
         u"<bdi>التواصل عبر <bdi>%1</bdi></bdi>"_s.arg(unit.arg(u"+966501234567"_s))},
        {u"+966501234567"_s, u"<bdi>%1</bdi>"_s.arg(unit.arg(u"+966501234567"_s)),
         u"<bdi>%1</bdi>"_s.arg(unit.arg(u"+966501234567"_s))},
        {u"مراسلة exams@kau.edu.sa"_s, u"مراسلة <bdi>%1</bdi>"_s.arg(unit.arg(u"exams@kau.edu.sa"_s)),
         u"<bdi>مراسلة <bdi>%1</bdi></bdi>"_s.arg(unit.arg(u"exams@kau.edu.sa"_s))},
        {u"Engineering Programming"_s, u"<bdi>Engineering Programming</bdi>"_s,
         u"<bdi>Engineering Programming</bdi>"_s},
        {u"مختبر C++ — جامعة"_s, u"مختبر "_s + printedCpp + u" — جامعة"_s,
         u"<bdi>مختبر "_s + printedCpp + u" — جامعة</bdi>"_s},
        {u"مقرر C# (الفصل)"_s, u"مقرر <bdi>%1</bdi> (الفصل)"_s.arg(unit.arg(u"C#"_s)),
         u"<bdi>مقرر <bdi>%1</bdi> (الفصل)</bdi>"_s.arg(unit.arg(u"C#"_s))},
        {u"A & <B>"_s, u"<bdi>A &amp; %1</bdi>"_s.arg(unit.arg(u"&lt;B&gt;"_s)),
         u"<bdi>A &amp; %1</bdi>"_s.arg(unit.arg(u"&lt;B&gt;"_s))},
        {u"الفرقة 2025/2026 - أ"_s, u"الفرقة 2025/2026 - أ"_s, u"<bdi>الفرقة 2025/2026 - أ</bdi>"_s},
        {u"قاعة 3: 1 - 100"_s, u"قاعة 3: 1 - 100"_s, u"<bdi>قاعة 3: 1 - 100</bdi>"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(latinNamesIsolatedHtml(c.text), c.inLine);
        EXPECT_EQ(isolatedHtml(c.text), c.whole);
    }
}

} // namespace
