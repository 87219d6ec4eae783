#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "features/exams/domain/allocation_mode.h"
#include "features/exams/domain/manual_allocation.h"
#include "features/exams/domain/seat_pattern.h"
#include "features/exams/domain/seating_mode.h"

// The day as a booking's map carries it: the date part of the ISO-8601 text.
[[nodiscard]] inline QString bookingDayText(const QDateTime& day)
{
    return day.toString(Qt::ISODate).section('T', 0, 0);
}
[[nodiscard]] inline QString bookingDayText(const QString& day)
{
    return day;
}
// The local midnight of a "yyyy-MM-dd" day (a date-time text counts by its date part); throws
// std::invalid_argument for a text that is no day.
[[nodiscard]] QDateTime bookingDayFromText(const QString& text);

// One booking as it travels down: with a date-time day to the repository (ScheduleExamRequest),
// with a "yyyy-MM-dd" day to the data source and the engine (ScheduleExamRequestModel).
template <class Day> struct BasicScheduleExamRequest {
    QString subjectName;
    int studentCount = 0;
    int extraSeats = 0;
    Day examDate{};
    QString startTime; // "HH:mm"
    QString endTime;
    QString collegeId;
    std::optional<QString> facultyYear;
    std::optional<QString> program;
    QString createdBy;
    QString studyGroup;
    std::optional<QString> examTypeId;
    std::optional<QString> academicYear;
    AllocationMode allocationMode = AllocationMode::Auto;
    SeatingMode seatingMode = SeatingMode::Sequential;
    SeatPattern seatPattern = SeatPattern::All;
    std::optional<QList<ManualAllocation>> manualAllocations;

    [[nodiscard]] int requiredSeats() const { return studentCount + extraSeats; }

    [[nodiscard]] QVariantMap toJson() const
    {
        const auto orNull = [](const std::optional<QString>& text) { return text ? QVariant(*text) : QVariant(); };
        QVariantMap json{{"subject_name", subjectName},
                         {"student_count", studentCount},
                         {"extra_seats", extraSeats},
                         {"exam_date", bookingDayText(examDate)},
                         {"start_time", startTime},
                         {"end_time", endTime},
                         {"college_id", collegeId},
                         {"faculty_year", orNull(facultyYear)},
                         {"program", orNull(program)},
                         {"created_by", createdBy},
                         {"study_group", studyGroup},
                         {"allocation_mode", allocationMode.storedText()},
                         {"seating_mode", seatingMode.storedText()},
                         {"seat_pattern", seatPattern.storedText()}};
        if (examTypeId)
            json.insert("exam_type_id", *examTypeId);
        if (academicYear)
            json.insert("academic_year", *academicYear);
        if (manualAllocations) {
            QVariantList rows;
            for (const ManualAllocation& row : *manualAllocations)
                rows.append(row.toJson());
            json.insert("manual_allocations", rows);
        }
        return json;
    }

    bool operator==(const BasicScheduleExamRequest&) const = default;
};

using ScheduleExamRequest = BasicScheduleExamRequest<QDateTime>;
