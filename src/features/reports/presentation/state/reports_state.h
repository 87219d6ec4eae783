/*
 * Lists every state a reports screen can be in as one variant: idle, loading, failed, or one
 * loaded alternative per report carrying its rows. Defaulted equality on each struct lets two
 * states be compared field by field.
 */
#pragma once

#include <variant>
#include <vector>

#include "core/failure.h"
#include "features/reports/domain/report_rows.h"
#include "features/reports/domain/student_movement_report.h"

// Empty tag, so any two values compare equal.
struct ReportsInitial {
    bool operator==(const ReportsInitial&) const = default;
};
struct ReportsLoading {
    bool operator==(const ReportsLoading&) const = default;
};
// Holds the failure itself, so a known code's fixed text wins over its message.
struct ReportsError {
    // Equality compares the whole Failure, so two errors differ if any field differs.
    Failure failure;
    bool operator==(const ReportsError&) const = default;
};
struct DailyHallUtilizationLoaded {
    std::vector<HallUtilizationItem> items;
    bool operator==(const DailyHallUtilizationLoaded&) const = default;
};
struct HallAnalyticsLoaded {
    std::vector<HallAnalyticsItem> items;
    bool operator==(const HallAnalyticsLoaded&) const = default;
};
struct CollegeDistributionLoaded {
    std::vector<CollegeDistributionItem> items;
    bool operator==(const CollegeDistributionLoaded&) const = default;
};
struct EExamStatsLoaded {
    std::vector<EExamStatItem> items;
    bool operator==(const EExamStatsLoaded&) const = default;
};
// Holds a whole report object rather than a row list like the other loaded states.
struct StudentMovementLoaded {
    StudentMovementReport report;
    bool operator==(const StudentMovementLoaded&) const = default;
};

using ReportsState =
    std::variant<ReportsInitial, ReportsLoading, ReportsError, DailyHallUtilizationLoaded, HallAnalyticsLoaded,
                 CollegeDistributionLoaded, EExamStatsLoaded, StudentMovementLoaded>;
