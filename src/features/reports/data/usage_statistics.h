#pragma once

#include <optional>
#include <vector>

#include <QDate>
#include <QStringList>

#include "features/reports/data/report_source_rows.h"
#include "features/reports/domain/report_rows.h"

// Which exams the statistics count; every present condition must hold. A non-empty list of
// colleges wins over the single college.
struct UsageStatisticsFilter {
    std::optional<QDate> startDate = std::nullopt;
    std::optional<QDate> endDate = std::nullopt;
    std::optional<QStringList> collegeIds = std::nullopt;
    std::optional<QString> collegeId = std::nullopt;

    bool operator==(const UsageStatisticsFilter&) const = default;
};

// The one result that feeds the four table reports.
struct UsageStatistics {
    int totalExams = 0;
    // One per seat range of a matched exam whose hall still exists, in exam then range order.
    std::vector<HallUtilizationItem> hallUtilization;
    // One per hall, in storage order.
    std::vector<HallAnalyticsItem> hallAnalytics;
    // One per college name, in the order of each name's first exam.
    std::vector<CollegeDistributionItem> collegeDistribution;
    std::vector<EExamStatItem> eExamStats;

    // The statistics of the read rows. Seats count the pattern's seats; a hall's exams are
    // distinct exams; a college missing from the rows counts as "غير محدد".
    [[nodiscard]] static UsageStatistics of(const ReportSourceRows& rows);

    bool operator==(const UsageStatistics&) const = default;
};

// What stands for a college (or a subject) that is gone.
inline const QString notSpecifiedText = QStringLiteral("غير محدد");
