#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/export/branding_header.h"
#include "core/export/branding_service.h"
#include "core/preferences_store.h"
#include "support/temp_folder.h"

namespace {

class BrandingTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::shared_ptr<PreferencesStore> preferences = std::make_shared<PreferencesStore>(folder.file("prefs.ini"));
    BrandingService branding{preferences};
};

TEST_F(BrandingTest, savesTrimmedValuesAndRemovesBlankOnes)
{
    branding.save("  جامعة  ", " ", "Dept", QString("  aGVsbG8=  "), std::nullopt);
    EXPECT_EQ(branding.mainOrgName(), QString::fromUtf8("جامعة"));
    EXPECT_FALSE(branding.deptName().has_value());
    EXPECT_EQ(branding.mainLogo(), QString("aGVsbG8="));
    EXPECT_FALSE(preferences->contains(BrandingService::deptNameKey));
    EXPECT_EQ(preferences->getString(BrandingService::deptNameEnKey), QString("Dept"));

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
    const QString header = buildBrandingHeader("تقرير", branding);
    EXPECT_TRUE(header.startsWith("<div class=\"header\""));
    EXPECT_TRUE(header.contains(QString::fromUtf8(">تقرير</h1>")));
    EXPECT_TRUE(header.contains(
        QRegularExpression(QString::fromUtf8("تاريخ الاستخراج: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d</p>"))));
}

TEST_F(BrandingTest, onlyASecondaryLogoGivesTheBrandedBlockWithoutNames)
{
    branding.save("", "", "", std::nullopt, QString("aGVsbG8="));
    const QString header = buildBrandingHeader("Title", branding);
    EXPECT_TRUE(header.startsWith("<div class=\"branding-header-container\""));
    EXPECT_FALSE(header.contains("<h1"));
    EXPECT_TRUE(header.contains("<hr "));
    EXPECT_TRUE(header.contains(">Title</h2>"));
    EXPECT_TRUE(header.contains("src=\"data:image/png;base64,aGVsbG8=\""));
    EXPECT_FALSE(header.contains("image/jpeg"));
}

TEST_F(BrandingTest, storedTextsAreEscapedAndInvalidLogosLeftOut)
{
    branding.save("<script>alert('x')</script>", "A & B", "\"quoted\"", QString("not base64!\"><img"), std::nullopt);
    const QString header = buildBrandingHeader("<b>", branding);
    EXPECT_FALSE(header.contains("<script>"));
    EXPECT_TRUE(header.contains("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"));
    EXPECT_TRUE(header.contains("A &amp; B"));
    EXPECT_TRUE(header.contains("&quot;quoted&quot;"));
    EXPECT_TRUE(header.contains("&lt;b&gt;"));
    EXPECT_FALSE(header.contains("<img"));
}

} // namespace
