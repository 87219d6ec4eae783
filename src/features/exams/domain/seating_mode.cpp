#include "features/exams/domain/seating_mode.h"

SeatingMode SeatingMode::fromStored(const QString& text)
{
    // The stored texts are lower case: matched exactly first, which costs far less than folding case.
    const QLatin1String oddEven("odd_even");
    return text == oddEven || text.compare(oddEven, Qt::CaseInsensitive) == 0 ? OddEven : Sequential;
}

QString SeatingMode::storedText() const
{
    return m_value == OddEven ? QStringLiteral("odd_even") : QStringLiteral("sequential");
}

QString SeatingMode::toString() const
{
    return m_value == OddEven ? QStringLiteral("SeatingMode.oddEven") : QStringLiteral("SeatingMode.sequential");
}
