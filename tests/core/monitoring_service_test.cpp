#include <gtest/gtest.h>

#include "core/app_config.h"
#include "core/monitoring_service.h"

namespace {

class MonitoringServiceTest : public ::testing::Test {
protected:
    void SetUp() override { MonitoringService::instance().resetForTests(); }
    void TearDown() override
    {
        MonitoringService::instance().resetForTests();
        AppConfig::unloadForTests();
    }
    MonitoringService& service = MonitoringService::instance();
};

TEST_F(MonitoringServiceTest, initializeRecordsStartAndRunsTheTimerWhenEitherFlagIsOn)
{
    ASSERT_TRUE(AppConfig::loadFromText("ENABLE_ANALYTICS=false"));
    service.initialize();
    EXPECT_TRUE(service.isPurgeTimerActive());
    const QVariantMap stats = service.stats();
    ASSERT_EQ(stats.value("eventCount").toInt(), 1);
    const QVariantMap event = stats.value("recentEvents").toList().first().toMap();
    EXPECT_EQ(event.value("event").toString(), "app_start");
    EXPECT_TRUE(event.value("properties").toMap().contains("timestamp"));
}

TEST_F(MonitoringServiceTest, bothFlagsOffLeaveItIdle)
{
    ASSERT_TRUE(AppConfig::loadFromText("ENABLE_ANALYTICS=FALSE\nENABLE_ERROR_REPORTING=false"));
    service.initialize();
    EXPECT_FALSE(service.isPurgeTimerActive());
    EXPECT_EQ(service.stats().value("eventCount").toInt(), 0);
}

TEST_F(MonitoringServiceTest, statsCountAllAndShowTheTenOldest)
{
    ASSERT_TRUE(AppConfig::loadFromText("APP_ENV=staging\nAPP_VERSION=3.0.0"));
    for (int i = 0; i < 12; ++i)
        service.recordError(QString("error %1").arg(i), std::nullopt, {{"phase", "initialization"}});
    const QVariantMap stats = service.stats();
    EXPECT_EQ(stats.value("errorCount").toInt(), 12);
    const QVariantList recent = stats.value("recentErrors").toList();
    ASSERT_EQ(recent.size(), 10);
    const QVariantMap first = recent.first().toMap();
    EXPECT_EQ(first.value("error").toString(), "error 0");
    EXPECT_EQ(recent.last().toMap().value("error").toString(), "error 9");
    EXPECT_EQ(first.value("environment").toString(), "staging");
    EXPECT_EQ(first.value("version").toString(), "3.0.0");
    EXPECT_TRUE(first.value("stackTrace").isNull());
    EXPECT_TRUE(first.value("userId").isNull());
}

TEST_F(MonitoringServiceTest, errorsAreRecordedEvenBeforeConfigurationLoads)
{
    AppConfig::unloadForTests();
    service.recordError("early", QString("trace"), {});
    EXPECT_EQ(service.stats().value("errorCount").toInt(), 1);
}

TEST_F(MonitoringServiceTest, purgeEmptiesOnlyThePerformanceMetrics)
{
    ASSERT_TRUE(AppConfig::loadFromText("APP_ENV=development"));
    service.addPerformanceMetric({{"name", "x"}});
    service.recordError("e", std::nullopt, {});
    service.purgePerformanceMetrics();
    EXPECT_EQ(service.stats().value("performanceMetricCount").toInt(), 0);
    EXPECT_EQ(service.stats().value("errorCount").toInt(), 1);
}

} // namespace
