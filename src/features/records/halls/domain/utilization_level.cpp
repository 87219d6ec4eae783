/*
 * Two thresholds pick the level, and any negative rate also counts as low.
 */
#include "features/records/halls/domain/utilization_level.h"

UtilizationLevel utilizationLevelOf(double rate)
{
    if (rate < 0.3)
        return UtilizationLevel::Low;
    return rate < 0.7 ? UtilizationLevel::Medium : UtilizationLevel::High;
}
