#pragma once

#include <vector>

#include <QDate>
#include <QHash>
#include <QString>

#include "core/seating/seat_pattern.h"

// What the student-movement report reads of the stored rows, and nothing more: each matched exam
// with the day it belongs to and its seat ranges, the halls' names and seats, the colleges' names.

// A seat range, its hall by its number in MovementSourceRows::halls.
struct MovementSourceRange {
    size_t hall = 0;
    int startSeat = 0;
    int endSeat = 0;
    SeatPattern pattern = SeatPattern::All;

    bool operator==(const MovementSourceRange&) const = default;
};

// An exam with its seat ranges in storage order.
struct MovementSourceExam {
    QString id;
    QDate day;
    QString startTime;
    QString endTime;
    QString collegeId;
    QString subjectName;
    int studentCount = 0;
    std::vector<MovementSourceRange> ranges;

    bool operator==(const MovementSourceExam&) const = default;
};

// A hall that the ranges name, with its name and seats when it is stored.
struct MovementSourceHall {
    QString id;
    bool stored = false;
    QString name;
    int totalSeats = 0;

    bool operator==(const MovementSourceHall&) const = default;
};

// The exams in day order, and by storage order within a day's stored moment; the halls the ranges
// name, numbered in the order the read first names them; every college's name (as far as a cell
// shows it) by id.
struct MovementSourceRows {
    std::vector<MovementSourceExam> exams;
    std::vector<MovementSourceHall> halls;
    QHash<QString, QString> collegeNames;

    bool operator==(const MovementSourceRows&) const = default;
};
