#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/export/branding_header.h"
#include "core/export/branding_service.h"
#include "core/preferences_store.h"
#include "support/temp_folder.h"

using namespace Qt::StringLiterals;

namespace {

class BrandingTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::shared_ptr<PreferencesStore> preferences = std::make_shared<PreferencesStore>(folder.file(u"prefs.ini"_s));
    BrandingService branding{preferences};
};

TEST_F(BrandingTest, savesTrimmedValuesAndRemovesBlankOnes)
{
    branding.save(u"  جامعة  "_s, u" "_s, u"Dept"_s, QString(u"  aGVsbG8=  "_s), std::nullopt);
    EXPECT_EQ(branding.mainOrgName(), QString::fromUtf8("جامعة"));
    EXPECT_FALSE(branding.deptName().has_value());
    EXPECT_EQ(branding.mainLogo(), QString(u"aGVsbG8="_s));
    EXPECT_FALSE(preferences->contains(BrandingService::deptNameKey));
    EXPECT_EQ(preferences->getString(BrandingService::deptNameEnKey), QString(u"Dept"_s));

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
    const QString header = buildBrandingHeader(u"تقرير"_s, branding);
    EXPECT_TRUE(header.startsWith(u"<div class=\"header\""_s));
    EXPECT_TRUE(header.contains(QString::fromUtf8(">تقرير</h1>")));
    EXPECT_TRUE(header.contains(QRegularExpression(
        QString::fromUtf8("تاريخ الاستخراج: \u2066\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\u2069</p>"))))
        << "the date-time keeps its written order inside the right-to-left line";
}

TEST_F(BrandingTest, onlyASecondaryLogoGivesTheBrandedBlockWithoutNames)
{
    branding.save(u""_s, u""_s, u""_s, std::nullopt, QString(u"aGVsbG8="_s));
    const QString header = buildBrandingHeader(u"Title"_s, branding);
    EXPECT_TRUE(header.startsWith(u"<div class=\"branding-header-container\""_s));
    EXPECT_FALSE(header.contains(u"<h1"_s));
    EXPECT_TRUE(header.contains(u"<hr "_s));
    EXPECT_TRUE(header.contains(u">Title</h2>"_s));
    EXPECT_TRUE(header.contains(u"src=\"data:image/png;base64,aGVsbG8=\""_s));
    EXPECT_FALSE(header.contains(u"image/jpeg"_s));
}

TEST_F(BrandingTest, storedTextsAreEscapedAndInvalidLogosLeftOut)
{
    branding.save(u"<script>alert('x')</script>"_s, u"A & B"_s, u"\"quoted\""_s, QString(u"not base64!\"><img"_s),
                  std::nullopt);
    const QString header = buildBrandingHeader(u"<b>"_s, branding);
    EXPECT_FALSE(header.contains(u"<script>"_s));
    EXPECT_TRUE(header.contains(u"&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"_s));
    EXPECT_TRUE(header.contains(u"A &amp; B"_s));
    EXPECT_TRUE(header.contains(u"<h3 class=\"dept-name-en\" dir=\"ltr\">&quot;quoted&quot;</h3>"_s))
        << "the English name keeps its punctuation where it was typed";
    EXPECT_TRUE(header.contains(u"&lt;b&gt;"_s));
    EXPECT_FALSE(header.contains(u"<img"_s));
}

} // namespace
