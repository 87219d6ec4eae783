/*
 * Formatting helpers for the table reports: percentage and missing-text display, the badge status
 * for a hall's occupancy, the density bar's colour role, the count of distinct halls and the
 * e-exam totals row.
 */
#include "features/reports/presentation/state/report_formats.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace report_formats {

QString percentText(double value, int decimals)
{
    return QString::number(value, 'f', decimals) + u'%';
}

QString orDash(const std::optional<QString>& text)
{
    return text.value_or(u"-"_s);
}

OccupancyStatus occupancyStatus(int occupiedSeats, int capacity)
{
    // A capacity below 1 counts as zero occupancy. The thresholds are inclusive, so 45 of 50 seats
    // is already crowded.
    const double ratio = capacity >= 1 ? double(occupiedSeats) / capacity : 0.0;
    if (ratio >= 0.9)
        return {u"مزدحم"_s, u"danger"_s};
    if (ratio >= 0.5)
        return {u"متوسط"_s, u"warning"_s};
    return {u"متاح"_s, u"success"_s};
}

QString densityRole(double avgUtilization)
{
    // The input is a percentage. The thresholds are strict, so exactly 80 is a warning.
    const double value = avgUtilization / 100.0;
    if (value > 0.8)
        return u"danger"_s;
    if (value > 0.5)
        return u"warning"_s;
    return u"success"_s;
}

int usedHallCount(const std::vector<HallUtilizationItem>& items)
{
    // Counts distinct hallId values, so a hall with several rows counts once.
    QSet<QString> halls;
    for (const HallUtilizationItem& item : items)
        halls.insert(item.hallId);
    return int(halls.size());
}

QString eExamTotalsRow(const std::vector<EExamStatItem>& items)
{
    int courses = 0;
    int students = 0;
    for (const EExamStatItem& item : items) {
        courses += item.courseCount;
        students += item.studentCount;
    }
    // The label spans the first two columns; an empty list gives totals of zero.
    return u"<tr class=\"totals-row\">"
           u"<td colspan=\"2\" class=\"totals-label\">المجموع</td><td>%1</td><td>%2</td></tr>"_s.arg(courses)
               .arg(students);
}

} // namespace report_formats
