/*
 * Renders a date-time as fixed-width, zero-padded text for the field text forms of rows and value
 * sets.
 */
#include "database/value.h"

QString dbtext::dateTimeText(const QDateTime& value)
{
    // Non-UTC values are converted to local time first; only UTC values keep their own clock and
    // get a trailing Z.
    const bool utc = value.timeSpec() == Qt::UTC;
    const QDateTime shown = utc ? value : value.toLocalTime();
    const QDate date = shown.date();
    const QTime time = shown.time();
    QString text = QStringLiteral("%1-%2-%3 %4:%5:%6.%7")
                       .arg(date.year(), 4, 10, QLatin1Char('0'))
                       .arg(date.month(), 2, 10, QLatin1Char('0'))
                       .arg(date.day(), 2, 10, QLatin1Char('0'))
                       .arg(time.hour(), 2, 10, QLatin1Char('0'))
                       .arg(time.minute(), 2, 10, QLatin1Char('0'))
                       .arg(time.second(), 2, 10, QLatin1Char('0'))
                       .arg(time.msec(), 3, 10, QLatin1Char('0'));
    if (utc)
        text += QLatin1Char('Z');
    return text;
}
