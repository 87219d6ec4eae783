/*
 * Runs four independent checks of local services and gathers them, with a few metrics and the time
 * taken, into one health report. Each check runs inside guardedCheck, which turns a thrown
 * std::exception into an Unhealthy row under the check's name, so one failing service does not
 * stop the others. The report's overall status is derived from the check rows alone. A failure
 * while gathering outside the guarded checks marks the whole report unhealthy and keeps the
 * error's text.
 */
#include "features/maintenance/data/system_health_service.h"

#include <QDateTime>
#include <QElapsedTimer>

#include "core/app_config.h"
#include "core/exceptions.h"
#include "core/monitoring_service.h"
#include "database/database_handle.h"
#include "features/accounts/data/local_auth_service.h"

using namespace Qt::StringLiterals;

namespace {

// The check's result, or an unhealthy one with the error's text and the failure message.
template <class Body> HealthCheck guardedCheck(const QString& name, const QString& failureMessage, Body&& body)
{
    // The body leaves the name empty; it is set here, so each row carries its check's name whether
    // it passed or failed.
    try {
        HealthCheck check = body();
        check.name = name;
        return check;
    } catch (const std::exception& error) {
        return {.name = name, .status = HealthStatus::Unhealthy, .message = failureMessage, .error = errorText(error)};
    }
}

qint64 elapsedMs(const QElapsedTimer& timer)
{
    // Whole milliseconds, truncated: 2,999,999 ns gives 2.
    return timer.nsecsElapsed() / 1'000'000;
}

} // namespace

SystemHealthService::SystemHealthService(std::shared_ptr<DatabaseHandle> database,
                                         std::shared_ptr<LocalAuthService> authService)
    : m_database(std::move(database)), m_authService(std::move(authService))
{
}

HealthReport SystemHealthService::checkHealth()
{
    // One timer spans all checks and the metrics, so responseTimeMs is the whole report's time; it
    // is set only when nothing in the try throws.
    QElapsedTimer timer;
    timer.start();
    // The header fields are read before the try, so an exception from them leaves this method
    // instead of landing in report.error.
    HealthReport report{.timestamp = QDateTime::currentDateTime().toString(Qt::ISODateWithMs),
                        .environment = AppConfig::environment(),
                        .version = AppConfig::appVersion(),
                        .build = AppConfig::buildNumber()};
    try {
        // The rows always appear in this order: database, auth, security, monitoring.
        report.checks = {checkDatabase(), checkAuth(), checkSecurity(), checkMonitoring()};
        report.metrics = collectMetrics();
        // Only the check rows decide the status; the metrics play no part.
        report.status = overallHealthStatus(report.checks);
        report.responseTimeMs = elapsedMs(timer);
    } catch (const std::exception& error) {
        report.status = HealthStatus::Unhealthy;
        report.error = errorText(error);
    }
    return report;
}

HealthCheck SystemHealthService::checkDatabase()
{
    return guardedCheck(u"database"_s, u"Local database connection failed"_s, [this] {
        QElapsedTimer timer;
        timer.start();
        LocalDatabase& db = m_database->db();
        // Reads every colleges row just to count them. The count and the query time are the
        // details, and an empty table still passes with recordCount 0.
        const auto rows = static_cast<qint64>(db.select(db.colleges()).get().size());
        return HealthCheck{.message = u"Local database connection successful"_s,
                           .details = {{u"responseTimeMs"_s, elapsedMs(timer)}, {u"recordCount"_s, rows}}};
    });
}

HealthCheck SystemHealthService::checkAuth()
{
    return guardedCheck(u"auth"_s, u"Local authentication service error"_s, [this] {
        const bool active = m_authService->hasActiveSession();
        const std::optional<UserModel>& user = m_authService->currentUser();
        return HealthCheck{.message = u"Local authentication service operational"_s,
                           .details = {{u"hasActiveSession"_s, active},
                                       {u"currentUser"_s, user ? QVariant(user->email) : QVariant()}}};
    });
}

HealthCheck SystemHealthService::checkSecurity()
{
    return guardedCheck(u"security"_s, u"Security check failed"_s, [] {
        const QVariantMap status = AppConfig::securityStatus();
        const QStringList problems = AppConfig::productionConfigErrors();
        // Configuration errors only lower the row to Warning; Unhealthy comes solely from a thrown
        // exception.
        return HealthCheck{.status = problems.isEmpty() ? HealthStatus::Healthy : HealthStatus::Warning,
                           .message = problems.isEmpty() ? u"Security configuration valid"_s
                                                         : u"Security configuration has warnings"_s,
                           .details = {{u"secureConnection"_s, status.value(u"isSecureConnection"_s)},
                                       {u"sslEnabled"_s, status.value(u"sslEnabled"_s)},
                                       {u"configurationErrors"_s, problems}}};
    });
}

HealthCheck SystemHealthService::checkMonitoring()
{
    return guardedCheck(u"monitoring"_s, u"Monitoring service error"_s, [] {
        // The two values are copied from the stats map as they stand; an absent key gives an
        // invalid QVariant.
        const QVariantMap stats = MonitoringService::instance().stats();
        return HealthCheck{.message = u"Local monitoring service operational"_s,
                           .details = {{u"errorCount"_s, stats.value(u"errorCount"_s)},
                                       {u"eventCount"_s, stats.value(u"eventCount"_s)}}};
    });
}

QVariantMap SystemHealthService::collectMetrics()
{
    try {
        // Apart from the environment and the caching flag these are fixed values: memory and
        // uptime hold notes, not measurements.
        return {
            {u"memoryUsage"_s, QVariantMap{{u"available"_s, true}, {u"note"_s, u"Memory metrics handled locally"_s}}},
            {u"uptime"_s, u"Uptime tracked locally"_s},
            {u"environment"_s, AppConfig::environment()},
            {u"cacheEnabled"_s, AppConfig::isCachingEnabled()},
            {u"realtimeEnabled"_s, false}};
    } catch (const std::exception& error) {
        // A failure here yields a map with only an "error" entry instead of propagating.
        return {{u"error"_s, errorText(error)}};
    }
}
