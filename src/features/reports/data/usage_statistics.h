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

// One table report: the tables it reads and how its rows come of them, so that each report
// reads and computes only the figures it shows. Seats count the pattern's seats; a college
// missing from the rows counts as "غير محدد".
template <class Item> struct StatisticsReport {
    ReportReads reads;
    std::vector<Item> (*itemsOf)(const ReportSourceRows&);
};

// One per seat range of a matched exam whose hall still exists, in exam then range order.
[[nodiscard]] std::vector<HallUtilizationItem> hallUtilizationOf(const ReportSourceRows& rows);
// One per hall, in storage order; a hall's exams are distinct exams.
[[nodiscard]] std::vector<HallAnalyticsItem> hallAnalyticsOf(const ReportSourceRows& rows);
// One per college name, in the order of each name's first exam.
[[nodiscard]] std::vector<CollegeDistributionItem> collegeDistributionOf(const ReportSourceRows& rows);
[[nodiscard]] std::vector<EExamStatItem> eExamStatsOf(const ReportSourceRows& rows);

inline constexpr StatisticsReport<HallUtilizationItem> hallUtilizationReport{
    {.exams = true, .allocations = true, .halls = true, .colleges = true}, &hallUtilizationOf};
inline constexpr StatisticsReport<HallAnalyticsItem> hallAnalyticsReport{{.seatsByHall = true, .halls = true},
                                                                         &hallAnalyticsOf};
inline constexpr StatisticsReport<CollegeDistributionItem> collegeDistributionReport{
    {.examsByCollege = true, .colleges = true}, &collegeDistributionOf};
inline constexpr StatisticsReport<EExamStatItem> eExamStatsReport{{.examsByCollege = true, .colleges = true},
                                                                  &eExamStatsOf};

// What stands for a college (or a subject) that is gone.
inline const QString notSpecifiedText = QStringLiteral("غير محدد");
