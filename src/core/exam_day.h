#pragma once

#include <QDate>
#include <QDateTime>

// An exam is stored under the seconds of its day's local start. A change of the machine's time
// zone, or of its zone's rules, moves those seconds off the local midnight they were, but by less
// than 12 hours: so an exam's day is the local day whose start lies within 12 hours of its stored
// moment. Every match of a day or a period and every grouping of exams by day goes through here.

// The stored seconds that belong to a period of days: from 12 hours before the first day's start
// up to, not including, 12 hours before the start of the day after the last.
struct StoredDaySeconds {
    qint64 from = 0;
    qint64 until = 0;

    bool operator==(const StoredDaySeconds&) const = default;
};

[[nodiscard]] StoredDaySeconds storedSecondsOfDays(const QDate& first, const QDate& last);
[[nodiscard]] inline StoredDaySeconds storedSecondsOfDay(const QDate& day)
{
    return storedSecondsOfDays(day, day);
}

// The day an exam stored under these seconds (or this moment) belongs to.
[[nodiscard]] QDate examDayOf(qint64 storedSeconds);
[[nodiscard]] QDate examDayOf(const QDateTime& stored);
