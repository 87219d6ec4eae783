/*
 * Runs the system health check on demand. runHealthCheck marks the state as checking and queues
 * check for the next turn of the event loop. check asks the service for a report, returns the
 * state to idle, then emits either the report or an Arabic failure sentence, and emits nothing
 * once the holder is closed.
 */
#include "features/maintenance/presentation/state/system_health_cubit.h"

#include <QTimer>

#include "core/app_config.h"
#include "core/exceptions.h"
#include "features/maintenance/data/system_health_service.h"

using namespace Qt::StringLiterals;

SystemHealthCubit::SystemHealthCubit(std::shared_ptr<SystemHealthService> health)
    : Cubit(SystemHealthState{}), m_health(std::move(health))
{
}

bool SystemHealthCubit::isOffered()
{
    return AppConfig::isProduction();
}

void SystemHealthCubit::runHealthCheck()
{
    // A press while a check is running is ignored, so at most one check is queued at a time.
    if (state().isChecking)
        return;
    emitState({.isChecking = true});
    // The checks run on this thread; the card gets one turn of the event loop to show them running.
    QTimer::singleShot(0, this, &SystemHealthCubit::check);
}

void SystemHealthCubit::check()
{
    try {
        const HealthReport report = m_health->checkHealth();
        // The state goes back to idle before the signal, so a listener sees the card idle when the
        // report arrives.
        emitState({.isChecking = false});
        if (!isClosed())
            emit reportReady(report);
    } catch (const std::exception& error) {
        emitState({.isChecking = false});
        if (!isClosed())
            emit checkFailed(u"فشل في فحص صحة النظام: "_s + userErrorText(error));
    }
}
