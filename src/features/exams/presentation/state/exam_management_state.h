#pragma once

#include <optional>
#include <variant>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/failure.h"
#include "core/saved_with_disk_error.h"
#include "features/exams/domain/exam.h"

struct ExamManagementInitial {
    bool operator==(const ExamManagementInitial&) const = default;
};
struct ExamManagementLoading {
    bool operator==(const ExamManagementLoading&) const = default;
};
struct ExamManagementDeleting {
    bool operator==(const ExamManagementDeleting&) const = default;
};
// The exams of a period by day and start time, and those the query and the colleges keep.
struct ExamManagementLoaded {
    QList<Exam> allExams;
    QList<Exam> filteredExams;
    QString query;
    std::optional<QStringList> selectedCollegeIds;
    QDateTime startDate;
    QDateTime endDate;

    // The same period with another filtered list and, when given, another query or college ids.
    [[nodiscard]] ExamManagementLoaded
    copyWith(QList<Exam> filtered, std::optional<QString> newQuery = std::nullopt,
             std::optional<std::optional<QStringList>> newCollegeIds = std::nullopt) const
    {
        return {allExams,
                std::move(filtered),
                newQuery.value_or(query),
                newCollegeIds.value_or(selectedCollegeIds),
                startDate,
                endDate};
    }

    bool operator==(const ExamManagementLoaded&) const = default;
};
struct ExamManagementError {
    Failure failure;
    bool operator==(const ExamManagementError&) const = default;
};

using ExamManagementState = std::variant<ExamManagementInitial, ExamManagementLoading, ExamManagementDeleting,
                                         ExamManagementLoaded, ChangeSavedWithDiskError, ExamManagementError>;
