#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "core/seating/seat_pattern.h"
#include "features/exams/domain/allocation_mode.h"
#include "features/exams/domain/manual_allocation.h"
#include "features/exams/domain/seating_mode.h"

// The day as a booking's map carries it: the date part of the ISO-8601 text.
[[nodiscard]] inline QString bookingDayText(const QDateTime& day)
{
    return day.toString(Qt::ISODate).section(u'T', 0, 0);
}
[[nodiscard]] inline QString bookingDayText(const QString& day)
{
    return day;
}
// The local start of a "yyyy-MM-dd" day (a date-time text counts by its date part); throws
// std::invalid_argument for a text that is no day.
[[nodiscard]] QDateTime bookingDayFromText(const QString& text);

// What a booking carries whoever books it; the day as a date-time or as "yyyy-MM-dd" text.
template <class Day> struct BookingFields {
    QString subjectName;
    int studentCount = 0;
    int extraSeats = 0;
    Day examDate{};
    QString startTime; // "HH:mm"
    QString endTime;
    QString collegeId;
    std::optional<QString> facultyYear;
    std::optional<QString> program;
    QString studyGroup;
    std::optional<QString> examTypeId;
    // A typed exam type the form does not list, in place of examTypeId: the type stored under
    // exactly that name, or a new one, in the booking's own transaction.
    std::optional<QString> newExamTypeName;
    std::optional<QString> academicYear;
    AllocationMode allocationMode = AllocationMode::Auto;
    SeatingMode seatingMode = SeatingMode::Sequential;
    SeatPattern seatPattern = SeatPattern::All;
    std::optional<QList<ManualAllocation>> manualAllocations;

    [[nodiscard]] int requiredSeats() const { return studentCount + extraSeats; }

    // The same booking on the day in another form.
    template <class OtherDay> [[nodiscard]] BookingFields<OtherDay> onDay(OtherDay day) const
    {
        return {subjectName,  studentCount,   extraSeats,  std::move(day), startTime,        endTime,
                collegeId,    facultyYear,    program,     studyGroup,     examTypeId,       newExamTypeName,
                academicYear, allocationMode, seatingMode, seatPattern,    manualAllocations};
    }

    bool operator==(const BookingFields&) const = default;
};

// One booking as it travels down, booked by `createdBy`: with a date-time day to the repository
// (ScheduleExamRequest), with a "yyyy-MM-dd" day to the data source and the engine
// (ScheduleExamRequestModel).
template <class Day> struct BasicScheduleExamRequest : BookingFields<Day> {
    QString createdBy;

    [[nodiscard]] QVariantMap toJson() const
    {
        const auto orNull = [](const std::optional<QString>& text) { return text ? QVariant(*text) : QVariant(); };
        QVariantMap json{{QStringLiteral("subject_name"), this->subjectName},
                         {QStringLiteral("student_count"), this->studentCount},
                         {QStringLiteral("extra_seats"), this->extraSeats},
                         {QStringLiteral("exam_date"), bookingDayText(this->examDate)},
                         {QStringLiteral("start_time"), this->startTime},
                         {QStringLiteral("end_time"), this->endTime},
                         {QStringLiteral("college_id"), this->collegeId},
                         {QStringLiteral("faculty_year"), orNull(this->facultyYear)},
                         {QStringLiteral("program"), orNull(this->program)},
                         {QStringLiteral("created_by"), createdBy},
                         {QStringLiteral("study_group"), this->studyGroup},
                         {QStringLiteral("allocation_mode"), this->allocationMode.storedText()},
                         {QStringLiteral("seating_mode"), this->seatingMode.storedText()},
                         {QStringLiteral("seat_pattern"), this->seatPattern.storedText()}};
        if (this->examTypeId)
            json.insert(QStringLiteral("exam_type_id"), *this->examTypeId);
        if (this->academicYear)
            json.insert(QStringLiteral("academic_year"), *this->academicYear);
        if (this->manualAllocations) {
            QVariantList rows;
            for (const ManualAllocation& row : *this->manualAllocations)
                rows.append(row.toJson());
            json.insert(QStringLiteral("manual_allocations"), rows);
        }
        return json;
    }

    bool operator==(const BasicScheduleExamRequest&) const = default;
};

using ScheduleExamRequest = BasicScheduleExamRequest<QDateTime>;
