#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include "features/exams/domain/exam.h"
#include "features/exams/domain/exam_seat_allocation.h"
#include "features/exams/domain/seating_mode.h"

struct ExamWithDetails;
struct LocalSeatAllocation;

// The texts of the exam days of one read by their stored seconds: the exams of one day share
// theirs, and each costs clock conversions.
class ExamDayTexts {
public:
    [[nodiscard]] QString of(const QDateTime& stored);

private:
    QHash<qint64, QString> m_texts;
    QDateTime m_lastMoment;
    QString m_lastText;
};

// The stored form of an exam, as the exam maps carry it.
class ExamModel {
public:
    QString id;
    QString subjectName;
    int studentCount = 0;
    std::optional<int> extraSeats;
    QString examDate;  // ISO-8601 text of the day's local midnight
    QString startTime; // "HH:mm"
    QString endTime;
    QString collegeId;
    std::optional<QString> facultyYear;
    std::optional<QString> program;
    QString createdBy; // "" when the creator is unknown
    QDateTime createdAt;
    QString studyGroup;
    std::optional<QString> examTypeId;
    std::optional<QString> examTypeName;
    std::optional<QString> academicYear;
    SeatingMode seatingMode = SeatingMode::Sequential;
    QList<ExamSeatAllocation> seatAllocations;
    std::optional<QString> collegeName;
    std::optional<QString> creatorName;

    // The model of one joined row, its allocations named from hallNames ("قاعة ؟" for a hall that
    // is gone). An exam without a creator gets the creator "" and the creator name "غير معروف".
    [[nodiscard]] static ExamModel fromRow(ExamWithDetails details, const QHash<QString, QString>& hallNames);
    // The same within a read of many rows, which share the texts of their days.
    [[nodiscard]] static ExamModel fromRow(ExamWithDetails details, const QHash<QString, QString>& hallNames,
                                           ExamDayTexts& days);
    // Stored allocations as fromRow names them.
    [[nodiscard]] static QList<ExamSeatAllocation> seatAllocationsOf(const std::vector<LocalSeatAllocation>& rows,
                                                                     const QHash<QString, QString>& hallNames);
    // Throws std::invalid_argument when a required key is missing or of another type. A null
    // created_by reads as "" so that an exam whose creator is gone still lists.
    [[nodiscard]] static ExamModel fromJson(const QVariantMap& json);
    // The stored columns; no looked-up names and no allocations.
    [[nodiscard]] QVariantMap toJson() const;
    // Unparsable day texts read as today and unparsable times as 00:00, as the value types do.
    [[nodiscard]] Exam toEntity() const&;
    [[nodiscard]] Exam toEntity() &&;
    [[nodiscard]] QString toString() const;

    // Over the same sixteen stored fields as Exam.
    [[nodiscard]] bool operator==(const ExamModel& other) const;

private:
    [[nodiscard]] auto storedFields() const
    {
        return std::tie(id, subjectName, studentCount, extraSeats, examDate, startTime, endTime, collegeId, facultyYear,
                        program, createdBy, createdAt, studyGroup, examTypeId, academicYear, seatingMode);
    }
};
// Its fields move as plain bytes, so a long list grows by reallocating in place instead of holding
// its old and new storage at once.
Q_DECLARE_TYPEINFO(ExamModel, Q_RELOCATABLE_TYPE);

// Orders a period's list: day, start time, then the hall name and start seat of each exam's first
// allocation; an exam without allocations comes after one with.
void sortExams(QList<Exam>& exams);
