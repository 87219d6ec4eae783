#pragma once

#include <vector>

#include <QDate>
#include <QHash>
#include <QString>

#include "core/seating/seat_pattern.h"

// What the report queries read of the stored exams, seat ranges, halls and colleges.

struct ReportAllocationRow {
    qint64 id = 0;
    QString hallId;
    int startSeat = 0;
    int endSeat = 0;
    SeatPattern pattern = SeatPattern::All;

    bool operator==(const ReportAllocationRow&) const = default;
};

struct ReportExamRow {
    QString id;
    // The exam's day: the local day nearest its stored moment.
    QDate day;
    QString startTime;
    QString endTime;
    QString subjectName;
    int studentCount = 0;
    QString collegeId;
    std::vector<ReportAllocationRow> seatAllocations; // in storage order

    bool operator==(const ReportExamRow&) const = default;
};

struct ReportHallRow {
    QString id;
    QString name;
    int totalSeats = 0;

    bool operator==(const ReportHallRow&) const = default;
};

// The rows one report query read: the matched exams with their seat ranges, every hall in
// storage order, and every college's name by id.
struct ReportSourceRows {
    std::vector<ReportExamRow> exams;
    std::vector<ReportHallRow> halls;
    QHash<QString, QString> collegeNames;

    bool operator==(const ReportSourceRows&) const = default;
};
