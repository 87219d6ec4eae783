#pragma once

#include <optional>
#include <tuple>

#include <QDateTime>
#include <QList>
#include <QString>

#include "core/value_objects.h"
#include "features/exams/domain/exam_seat_allocation.h"
#include "features/exams/domain/seating_mode.h"

// An exam as the pages, exports and state holders show it.
struct Exam {
    QString id; // empty in a draft
    RequiredText subjectName;
    StudentCount studentCount;
    std::optional<int> extraSeats;
    ExamDate examDate;
    ExamTime startTime;
    ExamTime endTime;
    QString collegeId;
    std::optional<RequiredText> facultyYear;
    std::optional<RequiredText> program;
    QString createdBy;
    QDateTime createdAt;
    QString studyGroup;
    std::optional<QString> examTypeId;
    std::optional<QString> examTypeName; // looked up
    std::optional<QString> academicYear;
    SeatingMode seatingMode = SeatingMode::Sequential;
    QList<ExamSeatAllocation> seatAllocations; // looked up; empty when none
    std::optional<QString> collegeName;        // looked up
    std::optional<QString> creatorName;        // looked up

    // The seats the exam takes: its students and its extra seats.
    [[nodiscard]] int seatCount() const { return studentCount.raw() + extraSeats.value_or(0); }
    // Values valid, ids present, and a slot of 30 minutes to 8 hours.
    [[nodiscard]] bool isValid() const;
    [[nodiscard]] QString toString() const;

    // Over the stored fields only: the looked-up names and the allocations take no part.
    [[nodiscard]] bool operator==(const Exam& other) const;

private:
    [[nodiscard]] auto storedFields() const
    {
        return std::tie(id, subjectName, studentCount, extraSeats, examDate, startTime, endTime, collegeId, facultyYear,
                        program, createdBy, createdAt, studyGroup, examTypeId, academicYear, seatingMode);
    }
};
// Its fields move as plain bytes, so a long list grows by reallocating in place instead of holding
// its old and new storage at once.
Q_DECLARE_TYPEINFO(Exam, Q_RELOCATABLE_TYPE);
