#pragma once

#include <optional>

#include <QDate>
#include <QStringList>

#include "features/accounts/domain/user.h"

// The inputs of the five report use cases; the user's role decides the permission. Only calendar
// days count, and an absent date sets no limit.

struct DailyHallUtilizationParams {
    User user;
    QDate date;
    std::optional<QString> collegeId;

    bool operator==(const DailyHallUtilizationParams&) const = default;
};

struct HallAnalyticsParams {
    User user;
    std::optional<QDate> startDate;
    std::optional<QDate> endDate;
    std::optional<QString> collegeId;

    bool operator==(const HallAnalyticsParams&) const = default;
};

struct CollegeDistributionParams {
    User user;
    std::optional<QDate> startDate;
    std::optional<QDate> endDate;

    bool operator==(const CollegeDistributionParams&) const = default;
};

struct EExamStatsParams {
    User user;
    std::optional<QDate> startDate;
    std::optional<QDate> endDate;
    std::optional<QStringList> collegeIds;

    bool operator==(const EExamStatsParams&) const = default;
};

struct StudentMovementParams {
    User user;
    QDate startDate;
    QDate endDate;

    bool operator==(const StudentMovementParams&) const = default;
};
