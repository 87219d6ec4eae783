#include <gtest/gtest.h>

#include <QLabel>

#include "features/exams/presentation/views/hall_availability_card.h"

using namespace Qt::StringLiterals;

TEST(HallAvailabilityCard, listsOnlyTheRangesThatHoldASeatOfThePattern)
{
    // Seat 1 alone holds no even seat; 4 to 9 holds three.
    const HallAvailability hall{
        .hallId = u"b"_s,
        .hallName = u"قاعة 2"_s,
        .capacity = 9,
        .freeRanges = {{1, 1, SeatPattern::Even}, {4, 9, SeatPattern::Even}},
    };
    const HallAvailabilityCard card({hall});

    QStringList shown;
    for (const QLabel* range : card.findChildren<QLabel*>(u"rangeText"_s))
        shown.append(range->text());
    EXPECT_EQ(shown, QStringList{u"4 - 9"_s});
}
