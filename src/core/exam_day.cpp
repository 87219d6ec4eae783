#include "core/exam_day.h"

namespace {

constexpr qint64 halfDaySeconds = 12 * 3600;

} // namespace

// startOfDay(), not 00:00: on a day whose clock jumps over midnight, 00:00 does not exist.
StoredDaySeconds storedSecondsOfDays(const QDate& first, const QDate& last)
{
    return {first.startOfDay().toSecsSinceEpoch() - halfDaySeconds,
            last.addDays(1).startOfDay().toSecsSinceEpoch() - halfDaySeconds};
}

QDate examDayOf(qint64 storedSeconds)
{
    return QDateTime::fromSecsSinceEpoch(storedSeconds + halfDaySeconds).date();
}

QDate examDayOf(const QDateTime& stored)
{
    return examDayOf(stored.toSecsSinceEpoch());
}
