/*
 * Compares two halls by the chosen key to give the halls page its order, and gives each key its
 * button title.
 */
#include "features/records/halls/presentation/state/hall_list_order.h"

using namespace Qt::StringLiterals;

namespace {

template <class T> int compare(const T& left, const T& right)
{
    // Builds a three-way result from operator< alone: -1, 1, or 0 when neither side is less, as
    // for two equal rates.
    return left < right ? -1 : (right < left ? 1 : 0);
}

int compareBy(HallListOrder::Key key, const HallManagement& left, const HallManagement& right)
{
    switch (key) {
    case HallListOrder::Key::Capacity:
        return compare(left.totalSeats, right.totalSeats);
    case HallListOrder::Key::Priority:
        return compare(left.priority, right.priority);
    case HallListOrder::Key::Utilization:
        return compare(left.utilizationRate, right.utilizationRate);
    // Name breaks out of the switch so that it shares the fallback below with any value outside
    // the enum.
    case HallListOrder::Key::Name:
        break;
    }
    // Character-code order, as the names are stored.
    return left.name.compare(right.name);
}

} // namespace

void HallListOrder::choose(Key key)
{
    m_ascending = key == m_key ? !m_ascending : true;
    m_key = key;
}

bool HallListOrder::lessThan(const HallManagement& left, const HallManagement& right) const
{
    const int order = compareBy(m_key, left, right);
    // Descending flips the sign test instead of swapping the halls, so equal halls are not less in
    // either direction.
    return m_ascending ? order < 0 : order > 0;
}

QString HallListOrder::title(Key key)
{
    switch (key) {
    case Key::Name:
        return u"الاسم"_s;
    case Key::Capacity:
        return u"السعة"_s;
    case Key::Priority:
        return u"الأولوية"_s;
    case Key::Utilization:
        return u"معدل الاستخدام"_s;
    }
    return {};
}
