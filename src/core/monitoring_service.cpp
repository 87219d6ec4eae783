/*
 * Keeps the process's errors, app-start events and performance metrics as maps in three in-memory
 * lists on the one instance that instance() returns. initialize() records the start event and
 * starts a timer whose timeouts clear only the metrics list; errors and events grow until
 * resetForTests() clears them. Each record gets a local ISO time with milliseconds, and errors and
 * events also take values from configuration, left empty when configuration cannot be read.
 * stats() reports the three counts and the first recentCount records of each list.
 */
#include "core/monitoring_service.h"

#include <QDateTime>
#include <QVariantList>

#include "core/app_config.h"

using namespace Qt::StringLiterals;

namespace {

// Local time rather than UTC, with milliseconds.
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

// Copies at most recentCount records from the front of the list, where the oldest sit because
// records are appended; with 25 records and recentCount 10 the result is records 0 to 9.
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
    // Function-local static: built once, on the first call, and kept until the process ends.
    static MonitoringService service;
    return service;
}

MonitoringService::MonitoringService()
{
    // Only configured here; the timer runs once initialize() starts it.
    m_purgeTimer.setInterval(purgeIntervalMs);
    connect(&m_purgeTimer, &QTimer::timeout, this, &MonitoringService::purgePerformanceMetrics);
}

void MonitoringService::initialize()
{
    if (!AppConfig::isAnalyticsEnabled() && !AppConfig::isErrorReportingEnabled())
        return;
    // Any exception while building or recording the start event is swallowed, so the purge timer
    // below still starts.
    try {
        trackAppStart({{u"environment"_s, AppConfig::environment()},
                       {u"version"_s, AppConfig::appVersion()},
                       {u"build"_s, AppConfig::buildNumber()},
                       {u"timestamp"_s, nowText()}});
    } catch (...) {
    }
    m_purgeTimer.start();
}

void MonitoringService::recordError(const QString& error, const std::optional<QString>& stackTrace,
                                    const QVariantMap& context)
{
    // userId is always a null QVariant, and a missing stack trace is stored as a null QVariant
    // rather than an empty string.
    m_errors << QVariantMap{{u"error"_s, error},
                            {u"stackTrace"_s, stackTrace ? QVariant(*stackTrace) : QVariant()},
                            {u"context"_s, context},
                            {u"userId"_s, QVariant()},
                            {u"environment"_s, configValue(&AppConfig::environment)},
                            {u"version"_s, configValue(&AppConfig::appVersion)},
                            {u"timestamp"_s, nowText()}};
}

void MonitoringService::trackAppStart(const QVariantMap& properties)
{
    m_events << QVariantMap{{u"event"_s, QStringLiteral("app_start")},
                            {u"properties"_s, properties},
                            {u"timestamp"_s, nowText()},
                            {u"userId"_s, QVariant()},
                            {u"environment"_s, configValue(&AppConfig::environment)}};
}

void MonitoringService::addPerformanceMetric(const QVariantMap& metric)
{
    m_performanceMetrics << metric;
}

QVariantMap MonitoringService::stats() const
{
    return {{u"errorCount"_s, m_errors.size()},
            {u"eventCount"_s, m_events.size()},
            {u"performanceMetricCount"_s, m_performanceMetrics.size()},
            {u"recentErrors"_s, firstOf(m_errors)},
            {u"recentEvents"_s, firstOf(m_events)},
            {u"recentMetrics"_s, firstOf(m_performanceMetrics)}};
}

void MonitoringService::purgePerformanceMetrics()
{
    // Drops every metric whatever its age, once per interval while the timer runs.
    m_performanceMetrics.clear();
}

void MonitoringService::resetForTests()
{
    // Leaves the timer stopped, so isPurgeTimerActive() reads false until initialize() runs again.
    m_purgeTimer.stop();
    m_performanceMetrics.clear();
    m_errors.clear();
    m_events.clear();
}
