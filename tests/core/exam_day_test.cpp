#include <gtest/gtest.h>

#include "core/exam_day.h"
#include "support/scoped_time_zone.h"

namespace {

constexpr qint64 hour = 3600;

struct ZoneCase {
    const char* zone;
    QDate day; // a day whose clock jumps over midnight in that zone
};

const ZoneCase clockChangeDays[] = {
    {"Africa/Cairo", QDate(2027, 4, 30)},
    {"America/Santiago", QDate(2026, 9, 6)},
    {"Europe/Berlin", QDate(2026, 3, 29)},
    {"UTC", QDate(2026, 9, 6)},
};

#ifndef Q_OS_WIN
// The zone tests skip where a process cannot change its zone; on POSIX none may skip.
TEST(ExamDay, posixRunsTheZoneTestsUnderTheirZones)
{
    for (const ZoneCase& c : clockChangeDays) {
        const ScopedTimeZone zone(c.zone);
        EXPECT_TRUE(zone.isApplied()) << c.zone;
    }
}
#endif

TEST(ExamDay, aDayTakesTheStoredSecondsWithinTwelveHoursOfItsStart)
{
    for (const ZoneCase& c : clockChangeDays) {
        SCOPED_TRACE(c.zone);
        const ScopedTimeZone zone(c.zone);
        if (!zone.isApplied())
            GTEST_SKIP() << ScopedTimeZone::notApplied;
        const qint64 start = c.day.startOfDay().toSecsSinceEpoch();
        const StoredDaySeconds window = storedSecondsOfDay(c.day);
        EXPECT_EQ(window.from, start - 12 * hour);
        EXPECT_EQ(window.until, c.day.addDays(1).startOfDay().toSecsSinceEpoch() - 12 * hour);
        EXPECT_EQ(examDayOf(start), c.day);
        EXPECT_EQ(examDayOf(window.from), c.day);
        EXPECT_EQ(examDayOf(window.from - 1), c.day.addDays(-1));
        EXPECT_EQ(examDayOf(window.until - 1), c.day);
        EXPECT_EQ(examDayOf(window.until), c.day.addDays(1));
    }
}

TEST(ExamDay, aPeriodRunsFromItsFirstDayToTheDayAfterItsLast)
{
    const ScopedTimeZone zone("Africa/Cairo");
    if (!zone.isApplied())
        GTEST_SKIP() << ScopedTimeZone::notApplied;
    const QDate first(2027, 4, 28);
    const QDate last(2027, 5, 2);
    const StoredDaySeconds period = storedSecondsOfDays(first, last);
    EXPECT_EQ(period.from, storedSecondsOfDay(first).from);
    EXPECT_EQ(period.until, storedSecondsOfDay(last).until);
    // A day stored under a zone some hours ahead still reads as that day.
    const qint64 storedAhead = QDate(2027, 4, 30).startOfDay().toSecsSinceEpoch() - 9 * hour;
    EXPECT_EQ(examDayOf(storedAhead), QDate(2027, 4, 30));
}

} // namespace
