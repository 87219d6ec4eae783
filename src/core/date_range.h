#pragma once

#include <QDate>

// A period of calendar days, both ends included.
struct DateRange {
    QDate start;
    QDate end;

    bool operator==(const DateRange&) const = default;
};
