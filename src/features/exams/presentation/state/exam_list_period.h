#pragma once

#include <QDate>
#include <QString>

#include "core/date_range.h"

// The period of the exam list pages and the texts that name it.
namespace ExamListPeriod {

inline constexpr int maximumDays = 90;
inline const QString tooLongMessage =
    QStringLiteral("الحد الأقصى للنطاق الزمني 3 أشهر (90 يوماً). الرجاء تقليل الفترة.");

// The first to the last day of the day's month.
[[nodiscard]] DateRange monthOf(const QDate& day);
// A chosen period may end at most 90 calendar days after its start.
[[nodiscard]] bool isAllowed(const DateRange& range);
// "yyyy/MM/dd — yyyy/MM/dd", the period on the page.
[[nodiscard]] QString shownText(const DateRange& range);
// "yyyy/MM/dd - yyyy/MM/dd", the period in a printed title.
[[nodiscard]] QString titleText(const DateRange& range);
// The prefix, then "yyyy-MM-dd_yyyy-MM-dd": the name of the period's CSV file.
[[nodiscard]] QString csvFileName(const QString& prefix, const DateRange& range);

} // namespace ExamListPeriod
