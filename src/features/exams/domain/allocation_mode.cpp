/*
 * Maps the allocation mode to and from its stored text, with any unknown text reading as Auto.
 */
#include "features/exams/domain/allocation_mode.h"

AllocationMode AllocationMode::fromStored(const QString& text)
{
    return text == QLatin1String("manual") ? Manual : Auto;
}

QString AllocationMode::storedText() const
{
    return m_value == Manual ? QStringLiteral("manual") : QStringLiteral("auto");
}
