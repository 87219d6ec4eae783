/*
 * Date and text helpers for the exam list's period, each working from a DateRange alone.
 */
#include "features/exams/presentation/state/exam_list_period.h"

using namespace Qt::StringLiterals;

namespace ExamListPeriod {

DateRange monthOf(const QDate& day)
{
    const QDate first(day.year(), day.month(), 1);
    // The first day of the next month, less one day, is the last day of this month.
    return {first, first.addMonths(1).addDays(-1)};
}

bool isAllowed(const DateRange& range)
{
    // daysTo counts day differences, so a start and an end 90 days apart pass, a span of 91 days
    // counting both ends.
    return range.start.daysTo(range.end) <= maximumDays;
}

QString shownText(const DateRange& range)
{
    return range.start.toString(u"yyyy/MM/dd"_s) + u" — "_s + range.end.toString(u"yyyy/MM/dd"_s);
}

QString titleText(const DateRange& range)
{
    return range.start.toString(u"yyyy/MM/dd"_s) + u" - "_s + range.end.toString(u"yyyy/MM/dd"_s);
}

QString csvFileName(const QString& prefix, const DateRange& range)
{
    return prefix + range.start.toString(Qt::ISODate) + u'_' + range.end.toString(Qt::ISODate);
}

} // namespace ExamListPeriod
