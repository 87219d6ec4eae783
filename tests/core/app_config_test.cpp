/*
 * Tests AppConfig, which loads KEY=VALUE text from a string or a resource and serves typed getters
 * with defaults, and the production checks SecurityService builds on it. Getters throw
 * ConfigNotLoadedError until a load succeeds, so each test loads its own text, and the fixture
 * unloads after every test so none sees another's settings.
 */
#include <gtest/gtest.h>

#include "core/app_config.h"

using namespace Qt::StringLiterals;

namespace {

class AppConfigTest : public ::testing::Test {
protected:
    void TearDown() override { AppConfig::unloadForTests(); }
};

TEST_F(AppConfigTest, gettersThrowUntilLoaded)
{
    // Unloads here too so the unloaded state does not depend on the order tests run in.
    AppConfig::unloadForTests();
    EXPECT_FALSE(AppConfig::isLoaded());
    EXPECT_THROW((void)AppConfig::environment(), ConfigNotLoadedError);
    // Text of only whitespace is a failed load and leaves the config unloaded, as does a resource
    // path that does not exist.
    EXPECT_FALSE(AppConfig::loadFromText(u"  \n "_s));
    EXPECT_FALSE(AppConfig::isLoaded());
    EXPECT_FALSE(AppConfig::loadFromResource(u"/no/such/env"_s));
    EXPECT_FALSE(AppConfig::isLoaded());
}

TEST_F(AppConfigTest, missingKeysTakeTheirDefaults)
{
    // Text with none of the known keys still loads, and every getter falls back to its default.
    ASSERT_TRUE(AppConfig::loadFromText(u"SOMETHING_ELSE=1"_s));
    EXPECT_EQ(AppConfig::appName(), QString::fromUtf8(" نظام إدارة قاعات الاختبارات || Tovlira"));
    EXPECT_EQ(AppConfig::environment(), u"development"_s);
    EXPECT_FALSE(AppConfig::isProduction());
    EXPECT_EQ(AppConfig::appVersion(), u"1.0.0"_s);
    EXPECT_EQ(AppConfig::buildNumber(), u"1"_s);
    EXPECT_FALSE(AppConfig::isDebugEnabled());
    EXPECT_TRUE(AppConfig::isLoggingEnabled());
    EXPECT_TRUE(AppConfig::isAnalyticsEnabled());
    EXPECT_TRUE(AppConfig::isHttpsForced());
    EXPECT_EQ(AppConfig::googleClientId(), u""_s);
    EXPECT_TRUE(AppConfig::productionConfigErrors().isEmpty());
}

TEST_F(AppConfigTest, flagsFollowTheirRules)
{
    struct Case {
        const char* text;
        bool on; // for a default-on flag
        bool debugOn;
    };
    // Among these values logging, on by default, goes off only for false in any letter case, and
    // debug, off by default, goes on only for true in any letter case; 0, no and yes keep both
    // defaults.
    const Case cases[] = {
        {"false", false, false}, {"FALSE", false, false}, {"False", false, false}, {"0", true, false},
        {"no", true, false},     {"true", true, true},    {"TRUE", true, true},    {"yes", true, false},
    };
    for (const Case& c : cases) {
        const QString value = QString::fromLatin1(c.text);
        ASSERT_TRUE(AppConfig::loadFromText(u"ENABLE_LOGGING="_s + value + u"\nENABLE_DEBUG="_s + value));
        EXPECT_EQ(AppConfig::isLoggingEnabled(), c.on) << c.text;
        EXPECT_EQ(AppConfig::isDebugEnabled(), c.debugOn) << c.text;
    }
}

TEST_F(AppConfigTest, readsCommentsBlankLinesAndQuotes)
{
    // Covers a # comment, a blank line, spaces around =, a quoted value ending in CRLF, and a line
    // without = that is skipped rather than failing the load.
    ASSERT_TRUE(AppConfig::loadFromText(u"# comment\n\nAPP_VERSION = \"2.1.0\"\r\nAPP_ENV=staging\nbroken line\n"_s));
    EXPECT_EQ(AppConfig::appVersion(), u"2.1.0"_s);
    EXPECT_EQ(AppConfig::environment(), u"staging"_s);
}

TEST_F(AppConfigTest, productionRuleNeedsDebugOff)
{
    ASSERT_TRUE(AppConfig::loadFromText(u"APP_ENV=production\nENABLE_DEBUG=True"_s));
    EXPECT_TRUE(AppConfig::isProduction());
    ASSERT_EQ(AppConfig::productionConfigErrors(),
              QStringList{QString::fromUtf8("وضع التشخيص يجب أن يكون مُعطل في الإنتاج")});
    EXPECT_EQ(SecurityService::productionErrorText(AppConfig::productionConfigErrors()),
              QString::fromUtf8("إعدادات الإنتاج غير صحيحة:\n• وضع التشخيص يجب أن يكون مُعطل في الإنتاج"));
    EXPECT_THROW(SecurityService::validateProduction(), std::runtime_error);

    // The environment name is compared case-sensitively: Production is not production, so no
    // production rule applies.
    ASSERT_TRUE(AppConfig::loadFromText(u"APP_ENV=Production\nENABLE_DEBUG=true"_s));
    EXPECT_FALSE(AppConfig::isProduction());
    EXPECT_TRUE(AppConfig::productionConfigErrors().isEmpty());
    EXPECT_NO_THROW(SecurityService::validateProduction());
}

TEST_F(AppConfigTest, securityStatusReportsTheFlags)
{
    ASSERT_TRUE(AppConfig::loadFromText(u"ENABLE_SSL=false\nAPP_ENV=production"_s));
    const QVariantMap status = AppConfig::securityStatus();
    // isSecureConnection and sslEnabled are separate answers: here the first is true while
    // ENABLE_SSL=false makes the second false.
    EXPECT_TRUE(status.value(u"isSecureConnection"_s).toBool());
    EXPECT_FALSE(status.value(u"sslEnabled"_s).toBool());
    EXPECT_EQ(status.value(u"environment"_s).toString(), u"production"_s);
    EXPECT_TRUE(status.contains(u"timestamp"_s));
}

TEST_F(AppConfigTest, compiledInEnvironmentFileLoads)
{
    ASSERT_TRUE(AppConfig::loadFromResource());
    EXPECT_FALSE(AppConfig::appVersion().isEmpty());
}

} // namespace
