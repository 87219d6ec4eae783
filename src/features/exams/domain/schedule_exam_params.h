#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

#include "features/accounts/domain/user.h"
#include "features/exams/domain/allocation_mode.h"
#include "features/exams/domain/manual_allocation.h"
#include "features/exams/domain/schedule_exam_request.h"
#include "features/exams/domain/seat_pattern.h"
#include "features/exams/domain/seating_mode.h"

// A booking as the booking form hands it to the use case, for the signed-in user.
struct ScheduleExamParams {
    User user;
    QString subjectName;
    int studentCount = 0;
    int extraSeats = 0;
    QDateTime examDate;
    QString startTime; // "HH:mm"
    QString endTime;
    QString collegeId;
    std::optional<QString> facultyYear;
    std::optional<QString> program;
    QString studyGroup;
    std::optional<QString> examTypeId;
    std::optional<QString> academicYear;
    AllocationMode allocationMode = AllocationMode::Auto;
    SeatingMode seatingMode = SeatingMode::Sequential;
    SeatPattern seatPattern = SeatPattern::All;
    std::optional<QList<ManualAllocation>> manualAllocations;

    [[nodiscard]] int requiredSeats() const { return studentCount + extraSeats; }
    // The repository's request, booked by the user.
    [[nodiscard]] ScheduleExamRequest toRequest() const
    {
        return {subjectName,  studentCount,   extraSeats,  examDate,    startTime,        endTime,
                collegeId,    facultyYear,    program,     user.id,     studyGroup,       examTypeId,
                academicYear, allocationMode, seatingMode, seatPattern, manualAllocations};
    }

    bool operator==(const ScheduleExamParams&) const = default;
};
