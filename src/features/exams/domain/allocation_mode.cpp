#include "features/exams/domain/allocation_mode.h"

QString storedText(AllocationMode mode)
{
    return mode == AllocationMode::Manual ? QStringLiteral("manual") : QStringLiteral("auto");
}

AllocationMode allocationModeFromStored(const QString& text)
{
    return text == QLatin1String("manual") ? AllocationMode::Manual : AllocationMode::Auto;
}
