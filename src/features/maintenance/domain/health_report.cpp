/*
 * Maps health statuses to their stored words and reduces a list of checks to its worst status,
 * relying on the enum's declared order for the comparison.
 */
#include "features/maintenance/domain/health_report.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString storedText(HealthStatus status)
{
    switch (status) {
    case HealthStatus::Healthy:
        return u"healthy"_s;
    case HealthStatus::Warning:
        return u"warning"_s;
    case HealthStatus::Unhealthy:
        break;
    }
    // Unhealthy falls out of the switch, so it and any value outside the three enumerators read as
    // "unhealthy".
    return u"unhealthy"_s;
}

HealthStatus overallHealthStatus(const std::vector<HealthCheck>& checks)
{
    HealthStatus worst = HealthStatus::Healthy;
    for (const HealthCheck& check : checks)
        worst = std::max(worst, check.status);
    return worst;
}
