#include "features/exams/domain/seating_mode.h"

QString storedText(SeatingMode mode)
{
    return mode == SeatingMode::OddEven ? QStringLiteral("odd_even") : QStringLiteral("sequential");
}

SeatingMode seatingModeFromStored(const QString& text)
{
    return text.toLower() == QLatin1String("odd_even") ? SeatingMode::OddEven : SeatingMode::Sequential;
}

QString toString(SeatingMode mode)
{
    return mode == SeatingMode::OddEven ? QStringLiteral("SeatingMode.oddEven")
                                        : QStringLiteral("SeatingMode.sequential");
}
