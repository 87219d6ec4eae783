#include <gtest/gtest.h>

#include "core/app_config.h"

namespace {

class AppConfigTest : public ::testing::Test {
protected:
    void TearDown() override { AppConfig::unloadForTests(); }
};

TEST_F(AppConfigTest, gettersThrowUntilLoaded)
{
    AppConfig::unloadForTests();
    EXPECT_FALSE(AppConfig::isLoaded());
    EXPECT_THROW((void)AppConfig::environment(), ConfigNotLoadedError);
    EXPECT_FALSE(AppConfig::loadFromText("  \n "));
    EXPECT_FALSE(AppConfig::isLoaded());
    EXPECT_FALSE(AppConfig::loadFromResource("/no/such/env"));
    EXPECT_FALSE(AppConfig::isLoaded());
}

TEST_F(AppConfigTest, missingKeysTakeTheirDefaults)
{
    ASSERT_TRUE(AppConfig::loadFromText("SOMETHING_ELSE=1"));
    EXPECT_EQ(AppConfig::appName(), QString::fromUtf8(" نظام إدارة قاعات الاختبارات || Tovlira"));
    EXPECT_EQ(AppConfig::environment(), "development");
    EXPECT_FALSE(AppConfig::isProduction());
    EXPECT_EQ(AppConfig::appVersion(), "1.0.0");
    EXPECT_EQ(AppConfig::buildNumber(), "1");
    EXPECT_FALSE(AppConfig::isDebugEnabled());
    EXPECT_TRUE(AppConfig::isLoggingEnabled());
    EXPECT_TRUE(AppConfig::isAnalyticsEnabled());
    EXPECT_TRUE(AppConfig::isHttpsForced());
    EXPECT_EQ(AppConfig::googleClientId(), "");
    EXPECT_TRUE(AppConfig::productionConfigErrors().isEmpty());
}

TEST_F(AppConfigTest, flagsFollowTheirRules)
{
    struct Case {
        const char* text;
        bool on; // for a default-on flag
        bool debugOn;
    };
    const Case cases[] = {
        {"false", false, false}, {"FALSE", false, false}, {"False", false, false}, {"0", true, false},
        {"no", true, false},     {"true", true, true},    {"TRUE", true, true},    {"yes", true, false},
    };
    for (const Case& c : cases) {
        const QString value = QString::fromLatin1(c.text);
        ASSERT_TRUE(AppConfig::loadFromText("ENABLE_LOGGING=" + value + "\nENABLE_DEBUG=" + value));
        EXPECT_EQ(AppConfig::isLoggingEnabled(), c.on) << c.text;
        EXPECT_EQ(AppConfig::isDebugEnabled(), c.debugOn) << c.text;
    }
}

TEST_F(AppConfigTest, readsCommentsBlankLinesAndQuotes)
{
    ASSERT_TRUE(AppConfig::loadFromText("# comment\n\nAPP_VERSION = \"2.1.0\"\r\nAPP_ENV=staging\nbroken line\n"));
    EXPECT_EQ(AppConfig::appVersion(), "2.1.0");
    EXPECT_EQ(AppConfig::environment(), "staging");
}

TEST_F(AppConfigTest, productionRuleNeedsDebugOff)
{
    ASSERT_TRUE(AppConfig::loadFromText("APP_ENV=production\nENABLE_DEBUG=True"));
    EXPECT_TRUE(AppConfig::isProduction());
    ASSERT_EQ(AppConfig::productionConfigErrors(),
              QStringList{QString::fromUtf8("وضع التشخيص يجب أن يكون مُعطل في الإنتاج")});
    EXPECT_EQ(SecurityService::productionErrorText(AppConfig::productionConfigErrors()),
              QString::fromUtf8("إعدادات الإنتاج غير صحيحة:\n• وضع التشخيص يجب أن يكون مُعطل في الإنتاج"));
    EXPECT_THROW(SecurityService::validateProduction(), std::runtime_error);

    ASSERT_TRUE(AppConfig::loadFromText("APP_ENV=Production\nENABLE_DEBUG=true"));
    EXPECT_FALSE(AppConfig::isProduction());
    EXPECT_TRUE(AppConfig::productionConfigErrors().isEmpty());
    EXPECT_NO_THROW(SecurityService::validateProduction());
}

TEST_F(AppConfigTest, securityStatusReportsTheFlags)
{
    ASSERT_TRUE(AppConfig::loadFromText("ENABLE_SSL=false\nAPP_ENV=production"));
    const QVariantMap status = AppConfig::securityStatus();
    EXPECT_TRUE(status.value("isSecureConnection").toBool());
    EXPECT_FALSE(status.value("sslEnabled").toBool());
    EXPECT_EQ(status.value("environment").toString(), "production");
    EXPECT_TRUE(status.contains("timestamp"));
}

TEST_F(AppConfigTest, compiledInEnvironmentFileLoads)
{
    ASSERT_TRUE(AppConfig::loadFromResource());
    EXPECT_FALSE(AppConfig::appVersion().isEmpty());
}

} // namespace
