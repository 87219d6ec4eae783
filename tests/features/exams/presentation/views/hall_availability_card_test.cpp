#include <gtest/gtest.h>

#include <QLabel>

#include "features/exams/presentation/views/hall_availability_card.h"
#include "support/drawn_order.h"
#include "support/shown_text.h"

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
        shown.append(withoutIsolates(range->text()));
    EXPECT_EQ(shown, QStringList{u"4 - 9"_s});
}

// The card's range reads as the day's table under it writes one ("قاعة 2: 4 - 9"): its first seat
// on the right, though its label holds no Arabic letter.
TEST(HallAvailabilityCard, aRangeReadsRightToLeftAsInTheDaysTable)
{
    const HallAvailability hall{.hallId = u"b"_s, .hallName = u"قاعة 2"_s, .capacity = 40, .freeRanges = {{21, 40}}};
    const HallAvailabilityCard card({hall});
    const QLabel* range = card.findChild<QLabel*>(u"rangeText"_s);
    ASSERT_NE(range, nullptr);
    const QString text = range->text();
    // A label lays its plain text out in the text's own direction.
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    EXPECT_TRUE(drawnRightToLeft(text, u"21 - 40"_s, direction));
    EXPECT_TRUE(drawnRightToLeft(u"قاعة 2: 21 - 40"_s, u"21 - 40"_s, Qt::RightToLeft)) << "as in the day's table";
    EXPECT_FALSE(drawnRightToLeft(u"21 - 40"_s, u"21 - 40"_s, Qt::LeftToRight)) << "as the label read before";
}
