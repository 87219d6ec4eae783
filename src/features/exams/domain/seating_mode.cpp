#include "features/exams/domain/seating_mode.h"

SeatingMode SeatingMode::fromStored(const QString& text)
{
    return text.toLower() == QLatin1String("odd_even") ? OddEven : Sequential;
}

QString SeatingMode::storedText() const
{
    return m_value == OddEven ? QStringLiteral("odd_even") : QStringLiteral("sequential");
}

QString SeatingMode::toString() const
{
    return m_value == OddEven ? QStringLiteral("SeatingMode.oddEven") : QStringLiteral("SeatingMode.sequential");
}
