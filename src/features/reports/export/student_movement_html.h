#pragma once

#include <QString>

#include "core/export/printable_page.h"
#include "core/result.h"
#include "features/reports/domain/student_movement_report.h"

class BrandingService;
class ExternalLauncher;

// The printable A3 page of the student-movement report, one printed page per day: a summary,
// the day's timeline, the periods with their halls and exams, and a seat map of every hall used.
namespace student_movement_html {

inline const QString fileName = QStringLiteral("student_movement_report.html");

// The whole page; every stored text is escaped.
[[nodiscard]] PrintablePage page(const StudentMovementReport& report, const BrandingService& branding);
// Writes the page to the user's temporary folder and opens it; a failure when it could not be
// written.
[[nodiscard]] Result<SavedFile> print(const StudentMovementReport& report, const BrandingService& branding,
                                      ExternalLauncher& launcher);
[[nodiscard]] Result<SavedFile> print(const StudentMovementReport& report);

// "EEEE، d MMMM yyyy" in Arabic, with western digits.
[[nodiscard]] QString longDate(const QDate& date);
// "HH:mm" as a 12-hour text ("8:30 ص", "12:00 م"); a text that is no time comes back unchanged.
[[nodiscard]] QString formatTime12h(const QString& time);
// "الأولى" ... "الخامسة" for 1 to 5, the number above.
[[nodiscard]] QString periodOrdinal(int number);
// The institution and department names joined by " — ", whichever is set, or empty.
[[nodiscard]] QString movementReportTitle(const BrandingService& branding);
// "1fr" repeated `columns` times.
[[nodiscard]] QString gridColumns(int columns);

// Where a period's bar stands on the 08:00 to 21:00 timeline, in percent from the right.
struct TimelineBar {
    double right = 0;
    double width = 0;
    bool operator==(const TimelineBar&) const = default;
};
[[nodiscard]] TimelineBar timelineBarPosition(const QString& startTime, const QString& endTime);

} // namespace student_movement_html
