#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "features/reports/domain/report_rows.h"

// How the table reports write their figures, and the statuses their badges and bars show.
namespace report_formats {

// The value with exactly `decimals` digits after the point, then "%".
[[nodiscard]] QString percentText(double value, int decimals);
// A missing text as "-".
[[nodiscard]] QString orDash(const std::optional<QString>& text);

// The occupancy of a hall's seat range: "مزدحم" from 90 %, "متوسط" from 50 %, else "متاح"; a
// hall without seats is "متاح". The role is the theme colour of the badge.
struct OccupancyStatus {
    QString text;
    QString role;
    bool operator==(const OccupancyStatus&) const = default;
};
[[nodiscard]] OccupancyStatus occupancyStatus(int occupiedSeats, int capacity);

// The colour role of a hall's density bar: danger above 80 %, warning above 50 %, else success.
[[nodiscard]] QString densityRole(double avgUtilization);

// The distinct halls of a day's occupancy rows.
[[nodiscard]] int usedHallCount(const std::vector<HallUtilizationItem>& items);

// The closing row of the printed e-exam table: the sums of the courses and of the students.
[[nodiscard]] QString eExamTotalsRow(const std::vector<EExamStatItem>& items);

} // namespace report_formats
