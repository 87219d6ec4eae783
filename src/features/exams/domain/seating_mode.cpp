#include "features/exams/domain/seating_mode.h"

SeatingMode SeatingMode::fromStored(const QString& text)
{
    return text.compare(QLatin1String("odd_even"), Qt::CaseInsensitive) == 0 ? OddEven : Sequential;
}

QString SeatingMode::storedText() const
{
    return m_value == OddEven ? QStringLiteral("odd_even") : QStringLiteral("sequential");
}

QString SeatingMode::toString() const
{
    return m_value == OddEven ? QStringLiteral("SeatingMode.oddEven") : QStringLiteral("SeatingMode.sequential");
}
