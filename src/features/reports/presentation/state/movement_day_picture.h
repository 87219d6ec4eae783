#pragma once

#include <vector>

#include <QString>

#include "features/reports/domain/student_movement_report.h"

// What the painted view of one movement day shows: per period its three lines, and per hall a
// tile with its name, its share of seats in the share's colour role, its seats and its exams.
struct MovementHallTile {
    QString name;
    QString share;
    QString shareRole;
    QString seats;
    QString exams;

    bool operator==(const MovementHallTile&) const = default;
};

struct MovementPeriodPicture {
    QString title;
    QString students;
    QString halls;
    std::vector<MovementHallTile> tiles;

    bool operator==(const MovementPeriodPicture&) const = default;
};

// The day's periods in report order, each hall in its period's order.
[[nodiscard]] std::vector<MovementPeriodPicture> movementDayPicture(const MovementDay& day);
