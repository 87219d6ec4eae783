#pragma once

#include <vector>

#include <QDate>
#include <QString>

#include "core/seating/seat_pattern.h"

// The students' way through the centre over several days: per day, per period (the exams that
// start together) and per hall. Its student figures are pattern seats of the seat ranges.

struct MovementExam {
    QString examId;
    QString collegeName;
    QString subjectName;
    // The exam's own student count, shown beside its seats.
    int studentCount = 0;
    int startSeat = 0;
    int endSeat = 0;
    QString endTime;
    SeatPattern pattern = SeatPattern::All;

    // The seats of the range that its pattern uses.
    [[nodiscard]] int seats() const { return patternSeatCount(pattern, startSeat, endSeat); }

    bool operator==(const MovementExam&) const = default;
};

struct MovementHall {
    QString hallId;
    QString hallName;
    int capacity = 0;
    std::vector<MovementExam> exams;
    int occupiedSeats = 0;

    // Distinct exams seated here (an exam in two ranges counts once).
    [[nodiscard]] int examCount() const;

    bool operator==(const MovementHall&) const = default;
};

struct MovementPeriod {
    QString startTime;
    QString endTime;
    std::vector<MovementHall> halls;
    int totalStudents = 0;

    bool operator==(const MovementPeriod&) const = default;
};

struct MovementDaySummary {
    int totalExams = 0;
    int totalStudents = 0;
    int hallsCount = 0;
    int periodsCount = 0;

    bool operator==(const MovementDaySummary&) const = default;
};

struct MovementDay {
    QDate date;
    std::vector<MovementPeriod> periods;
    MovementDaySummary summary;

    bool operator==(const MovementDay&) const = default;
};

struct MovementSummary {
    int daysCount = 0;
    int totalExams = 0;
    int totalStudents = 0;
    int hallsCount = 0;
    int periodsCount = 0;

    bool operator==(const MovementSummary&) const = default;
};

struct StudentMovementReport {
    std::vector<MovementDay> days;
    MovementSummary summary;

    bool operator==(const StudentMovementReport&) const = default;
};
