#pragma once

#include <vector>

#include <QHash>
#include <QString>

#include "database/rows.h"

// Which tables a report reads beside the matched exams themselves.
struct ReportReads {
    bool exams = false;
    // How many exams each college id has among the matched ones, and their students.
    bool examsByCollege = false;
    // The seat ranges of the matched exams.
    bool allocations = false;
    // How many distinct matched exams each hall id seats, and the pattern seats of their ranges.
    bool seatsByHall = false;
    bool halls = false;
    bool colleges = false;
};

// The matched exams of one college id: their number and the sum of their student counts.
struct CollegeExams {
    QString collegeId;
    qint64 exams = 0;
    qint64 students = 0;

    bool operator==(const CollegeExams&) const = default;
};

// The seat ranges of the matched exams in one hall id: the distinct exams they seat and the sum of
// their pattern seats.
struct HallSeatFigures {
    QString hallId;
    qint64 exams = 0;
    qint64 seats = 0;

    bool operator==(const HallSeatFigures&) const = default;
};

// The stored rows one report read, each table's only when the report asked for it: the matched
// exams in the read's order, their counts by college id in the order of each id's first exam in
// storage, their seat ranges in storage order, those ranges' figures by hall id in the order of each
// id's first range in storage, every hall in storage order and every college's name by id.
struct ReportSourceRows {
    std::vector<LocalExam> exams;
    std::vector<CollegeExams> examsByCollege;
    std::vector<LocalSeatAllocation> allocations;
    std::vector<HallSeatFigures> seatsByHall;
    std::vector<LocalHall> halls;
    QHash<QString, QString> collegeNames;

    bool operator==(const ReportSourceRows&) const = default;
};

// The read seat ranges of each exam, in storage order.
class AllocationsByExam {
public:
    explicit AllocationsByExam(const std::vector<LocalSeatAllocation>& allocations)
    {
        for (const LocalSeatAllocation& allocation : allocations)
            m_byExam[allocation.examId].push_back(&allocation);
    }
    [[nodiscard]] const std::vector<const LocalSeatAllocation*>& of(const QString& examId) const
    {
        static const std::vector<const LocalSeatAllocation*> none;
        const auto found = m_byExam.constFind(examId);
        return found == m_byExam.constEnd() ? none : found.value();
    }

private:
    QHash<QString, std::vector<const LocalSeatAllocation*>> m_byExam;
};
