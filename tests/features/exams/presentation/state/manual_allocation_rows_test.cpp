/*
 * Tests the manual_allocation_rows helpers, which return edited copies of the manual seat rows.
 * The editor keeps at least one row. Choosing a section fills its seat range until a seat is typed
 * by hand, and changing the hall clears the row. The tests also cover each field's error text and
 * the sum of the seats.
 */
#include <gtest/gtest.h>

#include "features/exams/presentation/state/manual_allocation_rows.h"

using namespace Qt::StringLiterals;
using namespace manual_allocation_rows;

namespace {

QList<HallAvailability> hallsWithSection()
{
    HallAvailability hall;
    hall.hallId = u"a"_s;
    hall.hallName = u"A"_s;
    // Section s1 spans seats 1 to 50 of hall a; hall b has no sections.
    hall.sections = {HallSection{u"s1"_s, u"a"_s, u"الجناح"_s, 1, 50, 0, std::nullopt}};
    return {hall, HallAvailability{u"b"_s, u"B"_s, 20, {}, {}}};
}

} // namespace

TEST(ManualAllocationRows, theEditorKeepsOneRowAtLeast)
{
    EXPECT_EQ(withAtLeastOneRow({}), QList<ManualAllocation>{ManualAllocation{}});
    // Removing the only row leaves one empty row, not an empty list.
    EXPECT_EQ(removed({{u"a"_s, 1, 5, std::nullopt}}, 0), QList<ManualAllocation>{ManualAllocation{}});
}

TEST(ManualAllocationRows, sectionsFillTheSeatsUntilASeatIsTyped)
{
    const QList<HallAvailability> halls = hallsWithSection();
    QList<ManualAllocation> rows = withHall({ManualAllocation{}}, 0, u"a"_s);

    // Choosing s1 copies its range, seats 1 to 50, into the row.
    rows = withSection(rows, 0, u"s1"_s, halls);
    EXPECT_EQ(rows[0], (ManualAllocation{u"a"_s, 1, 50, u"s1"_s}));

    EXPECT_EQ(withSection(rows, 0, std::nullopt, halls)[0],
              (ManualAllocation{u"a"_s, std::nullopt, std::nullopt, std::nullopt}));
    // Typing an end seat keeps the start but drops the section, since the range no longer follows
    // it.
    EXPECT_EQ(withEndSeat(rows, 0, u"40"_s)[0], (ManualAllocation{u"a"_s, 1, 40, std::nullopt}));
    // A new hall clears the seats and the section from the old hall.
    EXPECT_EQ(withHall(rows, 0, u"b"_s)[0], (ManualAllocation{u"b"_s, std::nullopt, std::nullopt, std::nullopt}));
}

TEST(ManualAllocationRows, fieldRulesAndTheSeatSum)
{
    struct Case {
        QString text;
        std::optional<QString> error;
    };
    for (const Case& c : {Case{{}, u"مطلوب"_s}, Case{u"x1"_s, u"رقم"_s}, Case{u"12"_s, std::nullopt}})
        EXPECT_EQ(seatFieldError(c.text), c.error) << qPrintable(c.text);
    EXPECT_EQ(hallFieldError({}), u"مطلوب"_s);

    const QList<ManualAllocation> rows{
        {u"a"_s, 30, 59, std::nullopt}, {u"a"_s, 10, 5, std::nullopt}, {u"b"_s, 1, std::nullopt, std::nullopt}};
    // Worked: 30..59 counts 30 seats. The row ending before its start and the row with no end add
    // nothing, so the sum is 30.
    EXPECT_EQ(seatSum(rows), 30);
}
