#include <functional>

#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "exam_test_helpers.h"
#include "features/exams/domain/seat_allocation.h"

namespace {

// Hall A has priority over hall B.
const QList<HallSeats> priorityHalls{{"a", "A", 30}, {"b", "B", 50}};

AllocatedSeats seats(const QString& hall, int start, int end, SeatPattern pattern, int count)
{
    return {hall.toLower(), hall, start, end, pattern, count};
}

} // namespace

TEST(AutomaticAllocation, followsHallOrderThenLargestGaps)
{
    struct Case {
        const char* name;
        QList<HeldSeats> held;
        SeatPattern pattern;
        int required;
        AutomaticAllocation expected;
    };
    const Case cases[] = {
        {"first gap taking the whole booking",
         {},
         SeatPattern::All,
         40,
         {{seats("B", 1, 40, SeatPattern::All, 40)}, 0}},
        {"fits the first hall", {}, SeatPattern::All, 30, {{seats("A", 1, 30, SeatPattern::All, 30)}, 0}},
        {"largest gaps first, then by hall name",
         {},
         SeatPattern::All,
         70,
         {{seats("A", 1, 20, SeatPattern::All, 20), seats("B", 1, 50, SeatPattern::All, 50)}, 0}},
        {"too few seats",
         {},
         SeatPattern::All,
         90,
         {{seats("A", 1, 30, SeatPattern::All, 30), seats("B", 1, 50, SeatPattern::All, 50)}, 10}},
        {"odd seats", {}, SeatPattern::Odd, 3, {{seats("A", 1, 5, SeatPattern::Odd, 3)}, 0}},
        {"even seats after a held start",
         {{"a", {1, 2}, SeatPattern::All}},
         SeatPattern::Even,
         2,
         {{seats("A", 4, 6, SeatPattern::Even, 2)}, 0}},
        {"odd holding leaves even free",
         {{"a", {1, 9}, SeatPattern::Odd}},
         SeatPattern::Even,
         15,
         {{seats("A", 2, 30, SeatPattern::Even, 15)}, 0}},
        {"odd holding blocks all",
         {{"a", {1, 9}, SeatPattern::Odd}},
         SeatPattern::All,
         21,
         {{seats("A", 10, 30, SeatPattern::All, 21)}, 0}},
        {"touching holdings merge",
         {{"a", {1, 10}, SeatPattern::All}, {"a", {11, 20}, SeatPattern::All}},
         SeatPattern::All,
         10,
         {{seats("A", 21, 30, SeatPattern::All, 10)}, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(allocateAutomatically(priorityHalls, c.held, c.pattern, c.required), c.expected) << c.name;
}

TEST(AutomaticAllocation, neverPlacesMoreThanTheFreeSeatCount)
{
    const QList<HeldSeats> held{{"a", {3, 7}, SeatPattern::Odd}, {"b", {10, 30}, SeatPattern::All}};
    for (SeatPattern pattern : {SeatPattern::All, SeatPattern::Odd, SeatPattern::Even}) {
        const int free = freeSeatCount(priorityHalls, held, pattern);
        EXPECT_EQ(allocateAutomatically(priorityHalls, held, pattern, free).remainingSeats, 0);
        EXPECT_EQ(allocateAutomatically(priorityHalls, held, pattern, free + 1).remainingSeats, 1);
    }
}

TEST(ManualAllocation, acceptsRowsThatFitInOrder)
{
    const QList<ManualAllocation> rows{{"b", 1, 10, std::nullopt}, {"a", 3, 3, std::nullopt}};
    const QList<AllocatedSeats> expected{seats("B", 1, 10, SeatPattern::Odd, 5), seats("A", 3, 3, SeatPattern::Odd, 1)};
    EXPECT_EQ(allocateManually(priorityHalls, {}, SeatPattern::Odd, 6, rows), expected);
}

TEST(ManualAllocation, oddAndEvenExamsShareAHall)
{
    const QList<HeldSeats> held{{"a", {1, 30}, SeatPattern::Odd}};
    EXPECT_EQ(allocateManually(priorityHalls, held, SeatPattern::Even, 15, {{"a", 1, 30, std::nullopt}}).first().count,
              15);
}

TEST(ManualAllocation, refusesBadRowsWithTheirMessages)
{
    const QList<HeldSeats> held{{"b", {5, 8}, SeatPattern::Odd}, {"b", {1, 20}, SeatPattern::All}};
    struct Case {
        const char* name;
        QList<ManualAllocation> rows;
        SeatPattern pattern;
        int required;
        QString validation; // empty when a conflict is expected
        QString conflict;
    };
    const Case cases[] = {
        {"no rows", {}, SeatPattern::All, 1, "يجب تزويد حجز المقاعد اليدوي في الوضع اليدوي", {}},
        {"missing hall", {{"", 1, 2, {}}}, SeatPattern::All, 1, "تنسيق حجز المقاعد اليدوي غير صالح", {}},
        {"missing seat", {{"a", 1, std::nullopt, {}}}, SeatPattern::All, 1, "تنسيق حجز المقاعد اليدوي غير صالح", {}},
        {"end before start", {{"a", 5, 4, {}}}, SeatPattern::All, 1, "نطاق المقاعد اليدوي غير صالح (5-4)", {}},
        {"start below one", {{"a", 0, 4, {}}}, SeatPattern::All, 1, "نطاق المقاعد اليدوي غير صالح (0-4)", {}},
        {"no seat of the pattern",
         {{"a", 3, 3, {}}},
         SeatPattern::Even,
         1,
         "يجب حجز مقعد واحد على الأقل متطابق مع النمط المختار",
         {}},
        {"unknown hall", {{"z", 1, 3, {}}}, SeatPattern::All, 1, "القاعة z غير موجودة بالنظام", {}},
        {"beyond the hall even when other rows cover",
         {{"a", 1, 31, {}}, {"b", 30, 50, {}}},
         SeatPattern::All,
         10,
         "القاعة A تحتوي فقط على 30 مقعداً. الحجز المختار 31 خارج الحدود",
         {}},
        {"clash names the first competing holding",
         {{"b", 7, 9, {}}},
         SeatPattern::Odd,
         1,
         {},
         "المقاعد 7-9 في القاعة B تتداخل مع حجز مسبق (5-8)"},
        {"clash within the request",
         {{"a", 1, 10, {}}, {"a", 10, 20, {}}},
         SeatPattern::All,
         1,
         {},
         "توجد حجوزات يدوية متداخلة لنفس القاعة A في طلب الجدولة"},
        {"too few seats",
         {{"a", 1, 10, {}}},
         SeatPattern::Odd,
         6,
         "إجمالي المقاعد اليدوية المخصصة (5) أقل من عدد المقاعد المطلوب (6)",
         {}},
    };
    for (const Case& c : cases) {
        const auto action = [&] { (void)allocateManually(priorityHalls, held, c.pattern, c.required, c.rows); };
        if (c.conflict.isEmpty())
            EXPECT_EQ(messageOf<ValidationException>(action), c.validation) << c.name;
        else
            EXPECT_EQ(messageOf<ConflictException>(action), c.conflict) << c.name;
    }
}
