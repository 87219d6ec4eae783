/*
 * Checks HallListOrder as a sort comparator: its default order, and how choosing keys changes key
 * and direction. A single order object is stepped through a sequence of choices, and after each
 * step a fixed set of four halls is sorted and its names compared.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "features/records/halls/presentation/state/hall_list_order.h"

using namespace Qt::StringLiterals;

namespace {

std::vector<HallManagement> someHalls()
{
    auto hall = [](const QString& name, int seats, qint64 priority, double rate) {
        HallManagement value;
        value.name = name;
        value.totalSeats = seats;
        value.priority = priority;
        value.utilizationRate = rate;
        return value;
    };
    return {hall(u"b"_s, 60, 2, 0.5), hall(u"B"_s, 30, 0, 1.2), hall(u"قاعة"_s, 90, 1, 0.0), hall(u"a"_s, 10, 3, 0.1)};
}

// Takes the halls by value, so each call sorts a fresh copy of the same input.
QStringList namesIn(std::vector<HallManagement> halls, const HallListOrder& order)
{
    std::ranges::sort(halls, [&](const auto& l, const auto& r) { return order.lessThan(l, r); });
    QStringList names;
    for (const HallManagement& hall : halls)
        names << hall.name;
    return names;
}

TEST(HallListOrderTest, theChosenKeySortsAndChoosingItAgainReverses)
{
    using Key = HallListOrder::Key;
    HallListOrder order;
    // By default the order is by name ascending, and case matters: "B" sorts before "a", and the
    // Arabic name comes last.
    EXPECT_EQ(namesIn(someHalls(), order), (QStringList{u"B"_s, u"a"_s, u"b"_s, u"قاعة"_s}));
    struct Step {
        Key chosen;
        bool ascending;
        QStringList names;
    };
    // Choosing the current key again reverses the direction, while choosing a different key starts
    // it ascending. For example, Capacity sorts 10, 30, 60, 90 and then the reverse.
    const std::vector<Step> steps{
        {Key::Capacity, true, {u"a"_s, u"B"_s, u"b"_s, u"قاعة"_s}},
        {Key::Capacity, false, {u"قاعة"_s, u"b"_s, u"B"_s, u"a"_s}},
        {Key::Name, true, {u"B"_s, u"a"_s, u"b"_s, u"قاعة"_s}},
        {Key::Priority, true, {u"B"_s, u"قاعة"_s, u"b"_s, u"a"_s}},
        {Key::Utilization, true, {u"قاعة"_s, u"a"_s, u"b"_s, u"B"_s}},
        {Key::Utilization, false, {u"B"_s, u"b"_s, u"a"_s, u"قاعة"_s}},
    };
    for (const Step& step : steps) {
        order.choose(step.chosen);
        EXPECT_EQ(order.key(), step.chosen);
        EXPECT_EQ(order.ascending(), step.ascending);
        EXPECT_EQ(namesIn(someHalls(), order), step.names);
    }
}

} // namespace
