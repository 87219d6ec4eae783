#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

#include "core/result.h"
#include "core/value_objects.h"
#include "features/exams/domain/exam.h"

// The booking form's values, named so that none can be swapped.
struct DraftExamInput {
    QString subjectName;
    int studentCount = 0;
    std::optional<int> extraSeats;
    QDateTime examDate;
    ExamTime startTime;
    ExamTime endTime;
    QString collegeId;
    QString creatorId;
    std::optional<QString> facultyYear;
    std::optional<QString> program;
    QString studyGroup;
    std::optional<QString> examTypeId;
    std::optional<QString> academicYear;

    bool operator==(const DraftExamInput&) const = default;
};

// The form's rules, working hours included, in order: a draft Exam (no id, sequential, no
// allocations) or the first failure.
[[nodiscard]] Result<Exam> validateDraftExam(const DraftExamInput& input);
