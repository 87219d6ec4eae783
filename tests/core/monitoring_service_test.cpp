/*
 * Checks MonitoringService, a process-wide instance that records events, errors and performance
 * metrics, with settings taken from AppConfig text. initialize records an app_start event and
 * starts a purge timer unless analytics and error reporting are both off. stats reports the counts
 * along with the first ten entries. The fixture resets the singleton before and after each test
 * and unloads the config after, so no state carries between tests.
 */
#include <gtest/gtest.h>

#include "core/app_config.h"
#include "core/monitoring_service.h"

using namespace Qt::StringLiterals;

namespace {

class MonitoringServiceTest : public ::testing::Test {
protected:
    void SetUp() override { MonitoringService::instance().resetForTests(); }
    void TearDown() override
    {
        MonitoringService::instance().resetForTests();
        AppConfig::unloadForTests();
    }
    // A reference to the singleton, so every test works on the same service that SetUp cleared.
    MonitoringService& service = MonitoringService::instance();
};

TEST_F(MonitoringServiceTest, initializeRecordsStartAndRunsTheTimerWhenEitherFlagIsOn)
{
    // ENABLE_ERROR_REPORTING is absent and is taken as on, so the timer still runs even with
    // analytics off.
    ASSERT_TRUE(AppConfig::loadFromText(u"ENABLE_ANALYTICS=false"_s));
    service.initialize();
    EXPECT_TRUE(service.isPurgeTimerActive());
    const QVariantMap stats = service.stats();
    // The app_start event is recorded even though analytics is off.
    ASSERT_EQ(stats.value(u"eventCount"_s).toInt(), 1);
    const QVariantMap event = stats.value(u"recentEvents"_s).toList().first().toMap();
    EXPECT_EQ(event.value(u"event"_s).toString(), u"app_start"_s);
    EXPECT_TRUE(event.value(u"properties"_s).toMap().contains(u"timestamp"_s));
}

TEST_F(MonitoringServiceTest, bothFlagsOffLeaveItIdle)
{
    // FALSE turns the flag off just like false.
    ASSERT_TRUE(AppConfig::loadFromText(u"ENABLE_ANALYTICS=FALSE\nENABLE_ERROR_REPORTING=false"_s));
    service.initialize();
    EXPECT_FALSE(service.isPurgeTimerActive());
    EXPECT_EQ(service.stats().value(u"eventCount"_s).toInt(), 0);
}

TEST_F(MonitoringServiceTest, statsCountAllAndShowTheTenOldest)
{
    ASSERT_TRUE(AppConfig::loadFromText(u"APP_ENV=staging\nAPP_VERSION=3.0.0"_s));
    // Twelve errors make the list longer than the ten that stats shows.
    for (int i = 0; i < 12; ++i)
        service.recordError(QString(u"error %1"_s).arg(i), std::nullopt, {{u"phase"_s, u"initialization"_s}});
    const QVariantMap stats = service.stats();
    EXPECT_EQ(stats.value(u"errorCount"_s).toInt(), 12);
    const QVariantList recent = stats.value(u"recentErrors"_s).toList();
    ASSERT_EQ(recent.size(), 10);
    const QVariantMap first = recent.first().toMap();
    // recentErrors holds the earliest ten in recording order, errors 0 to 9, not the latest.
    EXPECT_EQ(first.value(u"error"_s).toString(), u"error 0"_s);
    EXPECT_EQ(recent.last().toMap().value(u"error"_s).toString(), u"error 9"_s);
    // Each error is stamped with APP_ENV and APP_VERSION from the loaded config.
    EXPECT_EQ(first.value(u"environment"_s).toString(), u"staging"_s);
    EXPECT_EQ(first.value(u"version"_s).toString(), u"3.0.0"_s);
    // A nullopt trace and an unset user id are stored as null values.
    EXPECT_TRUE(first.value(u"stackTrace"_s).isNull());
    EXPECT_TRUE(first.value(u"userId"_s).isNull());
}

TEST_F(MonitoringServiceTest, errorsAreRecordedEvenBeforeConfigurationLoads)
{
    AppConfig::unloadForTests();
    // With no config loaded, the error is still counted.
    service.recordError(u"early"_s, QString(u"trace"_s), {});
    EXPECT_EQ(service.stats().value(u"errorCount"_s).toInt(), 1);
}

TEST_F(MonitoringServiceTest, purgeEmptiesOnlyThePerformanceMetrics)
{
    ASSERT_TRUE(AppConfig::loadFromText(u"APP_ENV=development"_s));
    service.addPerformanceMetric({{u"name"_s, u"x"_s}});
    service.recordError(u"e"_s, std::nullopt, {});
    // Clears the metrics only; the error recorded above is still counted afterwards.
    service.purgePerformanceMetrics();
    EXPECT_EQ(service.stats().value(u"performanceMetricCount"_s).toInt(), 0);
    EXPECT_EQ(service.stats().value(u"errorCount"_s).toInt(), 1);
}

} // namespace
