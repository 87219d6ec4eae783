#pragma once

#include <QString>

#include "features/records/halls/domain/hall_management.h"

// The order of the halls page: one of four keys, ascending or descending. Choosing the current
// key again reverses it; another key starts ascending.
class HallListOrder {
public:
    enum class Key { Name, Capacity, Priority, Utilization };

    void choose(Key key);
    [[nodiscard]] Key key() const { return m_key; }
    [[nodiscard]] bool ascending() const { return m_ascending; }
    // Halls with equal keys keep no particular order among themselves.
    [[nodiscard]] bool lessThan(const HallManagement& left, const HallManagement& right) const;

    [[nodiscard]] static QString title(Key key);

private:
    Key m_key = Key::Name;
    bool m_ascending = true;
};
