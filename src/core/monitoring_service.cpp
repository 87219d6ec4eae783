#include "core/monitoring_service.h"

#include <QDateTime>
#include <QVariantList>

#include "core/app_config.h"

namespace {

QString nowText()
{
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
}

// Configuration may be unreadable when an error is recorded before the environment is loaded.
QString configValue(QString (*getter)())
{
    try {
        return getter();
    } catch (const ConfigNotLoadedError&) {
        return {};
    }
}

QVariantList firstOf(const QList<QVariantMap>& records)
{
    QVariantList copy;
    for (qsizetype i = 0; i < records.size() && i < MonitoringService::recentCount; ++i)
        copy << records[i];
    return copy;
}

} // namespace

MonitoringService& MonitoringService::instance()
{
    static MonitoringService service;
    return service;
}

MonitoringService::MonitoringService()
{
    m_purgeTimer.setInterval(purgeIntervalMs);
    connect(&m_purgeTimer, &QTimer::timeout, this, &MonitoringService::purgePerformanceMetrics);
}

void MonitoringService::initialize()
{
    if (!AppConfig::isAnalyticsEnabled() && !AppConfig::isErrorReportingEnabled())
        return;
    try {
        trackAppStart({{"environment", AppConfig::environment()},
                       {"version", AppConfig::appVersion()},
                       {"build", AppConfig::buildNumber()},
                       {"timestamp", nowText()}});
    } catch (...) {
    }
    m_purgeTimer.start();
}

void MonitoringService::recordError(const QString& error, const std::optional<QString>& stackTrace,
                                    const QVariantMap& context)
{
    m_errors << QVariantMap{{"error", error},
                            {"stackTrace", stackTrace ? QVariant(*stackTrace) : QVariant()},
                            {"context", context},
                            {"userId", QVariant()},
                            {"environment", configValue(&AppConfig::environment)},
                            {"version", configValue(&AppConfig::appVersion)},
                            {"timestamp", nowText()}};
}

void MonitoringService::trackAppStart(const QVariantMap& properties)
{
    m_events << QVariantMap{{"event", QStringLiteral("app_start")},
                            {"properties", properties},
                            {"timestamp", nowText()},
                            {"userId", QVariant()},
                            {"environment", configValue(&AppConfig::environment)}};
}

void MonitoringService::addPerformanceMetric(const QVariantMap& metric)
{
    m_performanceMetrics << metric;
}

QVariantMap MonitoringService::stats() const
{
    return {{"errorCount", m_errors.size()},
            {"eventCount", m_events.size()},
            {"performanceMetricCount", m_performanceMetrics.size()},
            {"recentErrors", firstOf(m_errors)},
            {"recentEvents", firstOf(m_events)},
            {"recentMetrics", firstOf(m_performanceMetrics)}};
}

void MonitoringService::purgePerformanceMetrics()
{
    m_performanceMetrics.clear();
}

void MonitoringService::resetForTests()
{
    m_purgeTimer.stop();
    m_performanceMetrics.clear();
    m_errors.clear();
    m_events.clear();
}
