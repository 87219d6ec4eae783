/*
 * Tests the pure allocation functions over two halls, A with 30 seats and B with 50, given the
 * seats that other exams already hold. Automatic cases compare the whole result: the allocated
 * ranges plus the count still unplaced. Manual cases compare the accepted rows, or the exact
 * message of the ValidationException or ConflictException thrown.
 */
#include <functional>

#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "exam_test_helpers.h"
#include "features/exams/domain/seat_allocation.h"

using namespace Qt::StringLiterals;

namespace {

// Hall A has priority over hall B.
const QList<HallSeats> priorityHalls{{u"a"_s, u"A"_s, 30}, {u"b"_s, u"B"_s, 50}};

// Builds an expected allocation whose hall id is the lower-cased display name, so "A" gives id
// "a".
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
    // 40 fits no gap in A but fits B's single gap, so it goes whole to B. 70 fits no single gap,
    // so B's 50 seats are taken and A supplies the remaining 20. With 90, both halls fill and 10
    // seats stay unplaced.
    const Case cases[] = {
        {"first gap taking the whole booking",
         {},
         SeatPattern::All,
         40,
         {{seats(u"B"_s, 1, 40, SeatPattern::All, 40)}, 0}},
        {"fits the first hall", {}, SeatPattern::All, 30, {{seats(u"A"_s, 1, 30, SeatPattern::All, 30)}, 0}},
        {"largest gaps first, then by hall name",
         {},
         SeatPattern::All,
         70,
         {{seats(u"A"_s, 1, 20, SeatPattern::All, 20), seats(u"B"_s, 1, 50, SeatPattern::All, 50)}, 0}},
        {"too few seats",
         {},
         SeatPattern::All,
         90,
         {{seats(u"A"_s, 1, 30, SeatPattern::All, 30), seats(u"B"_s, 1, 50, SeatPattern::All, 50)}, 10}},
        {"odd seats", {}, SeatPattern::Odd, 3, {{seats(u"A"_s, 1, 5, SeatPattern::Odd, 3)}, 0}},
        {"even seats after a held start",
         {{u"a"_s, {1, 2}, SeatPattern::All}},
         SeatPattern::Even,
         2,
         {{seats(u"A"_s, 4, 6, SeatPattern::Even, 2)}, 0}},
        {"odd holding leaves even free",
         {{u"a"_s, {1, 9}, SeatPattern::Odd}},
         SeatPattern::Even,
         15,
         {{seats(u"A"_s, 2, 30, SeatPattern::Even, 15)}, 0}},
        {"odd holding blocks all",
         {{u"a"_s, {1, 9}, SeatPattern::Odd}},
         SeatPattern::All,
         21,
         {{seats(u"A"_s, 10, 30, SeatPattern::All, 21)}, 0}},
        {"touching holdings merge",
         {{u"a"_s, {1, 10}, SeatPattern::All}, {u"a"_s, {11, 20}, SeatPattern::All}},
         SeatPattern::All,
         10,
         {{seats(u"A"_s, 21, 30, SeatPattern::All, 10)}, 0}},
    };
    // Odd 3 spans 1-5 (seats 1, 3, 5). With 1-2 held by all, the free run starts at 3 and its
    // first even seat is 4, so two even seats give 4-6. An odd holding of 1-9 leaves all 15 even
    // seats free but blocks all-pattern seats up to 9, leaving 10-30, exactly 21. Holdings 1-10
    // and 11-20 merge, leaving 21-30.
    for (const Case& c : cases)
        EXPECT_EQ(allocateAutomatically(priorityHalls, c.held, c.pattern, c.required), c.expected) << c.name;
}

TEST(AutomaticAllocation, neverPlacesMoreThanTheFreeSeatCount)
{
    // Hall a holds odd seats 3-7 and hall b all seats 10-30, so the free count differs by pattern.
    const QList<HeldSeats> held{{u"a"_s, {3, 7}, SeatPattern::Odd}, {u"b"_s, {10, 30}, SeatPattern::All}};
    for (SeatPattern pattern : {SeatPattern::All, SeatPattern::Odd, SeatPattern::Even}) {
        const int free = freeSeatCount(priorityHalls, held, pattern);
        // Asking for exactly the free count leaves nothing unplaced, and one more leaves exactly
        // one, so allocation never goes past the free count.
        EXPECT_EQ(allocateAutomatically(priorityHalls, held, pattern, free).remainingSeats, 0);
        EXPECT_EQ(allocateAutomatically(priorityHalls, held, pattern, free + 1).remainingSeats, 1);
    }
}

TEST(ManualAllocation, acceptsRowsThatFitInOrder)
{
    // For odd seats, b 1-10 gives 5 and a 3-3 gives 1, together the 6 required. The result keeps
    // the request's row order, b before a.
    const QList<ManualAllocation> rows{{u"b"_s, 1, 10, std::nullopt}, {u"a"_s, 3, 3, std::nullopt}};
    const QList<AllocatedSeats> expected{seats(u"B"_s, 1, 10, SeatPattern::Odd, 5),
                                         seats(u"A"_s, 3, 3, SeatPattern::Odd, 1)};
    EXPECT_EQ(allocateManually(priorityHalls, {}, SeatPattern::Odd, 6, rows), expected);
}

TEST(ManualAllocation, oddAndEvenExamsShareAHall)
{
    // Every odd seat of hall a is held, yet an even request over 1-30 still gets 15 seats, since
    // odd and even do not compete.
    const QList<HeldSeats> held{{u"a"_s, {1, 30}, SeatPattern::Odd}};
    EXPECT_EQ(
        allocateManually(priorityHalls, held, SeatPattern::Even, 15, {{u"a"_s, 1, 30, std::nullopt}}).first().count,
        15);
}

TEST(ManualAllocation, refusesBadRowsWithTheirMessages)
{
    // Hall b holds odd 5-8 first, then all 1-20; both compete with an odd request.
    const QList<HeldSeats> held{{u"b"_s, {5, 8}, SeatPattern::Odd}, {u"b"_s, {1, 20}, SeatPattern::All}};
    struct Case {
        const char* name;
        QList<ManualAllocation> rows;
        SeatPattern pattern;
        int required;
        QString validation; // empty when a conflict is expected
        QString conflict;
    };
    // The capacity check on a 1-31 fails even though the b row alone would give enough seats. Odd
    // 7-9 on b overlaps both holdings, and the message names 5-8, the one listed first. Rows a
    // 1-10 and a 10-20 share seat 10, which is a clash inside the request itself. Odd 1-10 gives
    // only 5 seats, short of 6.
    const Case cases[] = {
        {"no rows", {}, SeatPattern::All, 1, u"يجب تزويد حجز المقاعد اليدوي في الوضع اليدوي"_s, {}},
        {"missing hall", {{u""_s, 1, 2, {}}}, SeatPattern::All, 1, u"تنسيق حجز المقاعد اليدوي غير صالح"_s, {}},
        {"missing seat",
         {{u"a"_s, 1, std::nullopt, {}}},
         SeatPattern::All,
         1,
         u"تنسيق حجز المقاعد اليدوي غير صالح"_s,
         {}},
        {"end before start", {{u"a"_s, 5, 4, {}}}, SeatPattern::All, 1, u"نطاق المقاعد اليدوي غير صالح (5-4)"_s, {}},
        {"start below one", {{u"a"_s, 0, 4, {}}}, SeatPattern::All, 1, u"نطاق المقاعد اليدوي غير صالح (0-4)"_s, {}},
        {"no seat of the pattern",
         {{u"a"_s, 3, 3, {}}},
         SeatPattern::Even,
         1,
         u"يجب حجز مقعد واحد على الأقل متطابق مع النمط المختار"_s,
         {}},
        {"unknown hall", {{u"z"_s, 1, 3, {}}}, SeatPattern::All, 1, u"القاعة z غير موجودة بالنظام"_s, {}},
        {"beyond the hall even when other rows cover",
         {{u"a"_s, 1, 31, {}}, {u"b"_s, 30, 50, {}}},
         SeatPattern::All,
         10,
         u"القاعة A تحتوي فقط على 30 مقعداً. الحجز المختار 31 خارج الحدود"_s,
         {}},
        {"clash names the first competing holding",
         {{u"b"_s, 7, 9, {}}},
         SeatPattern::Odd,
         1,
         {},
         u"المقاعد 7-9 في القاعة B تتداخل مع حجز مسبق (5-8)"_s},
        {"clash within the request",
         {{u"a"_s, 1, 10, {}}, {u"a"_s, 10, 20, {}}},
         SeatPattern::All,
         1,
         {},
         u"توجد حجوزات يدوية متداخلة لنفس القاعة A في طلب الجدولة"_s},
        {"too few seats",
         {{u"a"_s, 1, 10, {}}},
         SeatPattern::Odd,
         6,
         u"إجمالي المقاعد اليدوية المخصصة (5) أقل من عدد المقاعد المطلوب (6)"_s,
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
