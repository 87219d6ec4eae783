/*
 * Tests that an exam keeps its calendar day across time-zone quirks: a day that has no midnight,
 * and a database written under one zone and then read under another. Each test switches the
 * process time zone with ScopedTimeZone and skips when the zone cannot be applied. It builds a
 * fresh ExamTestDatabase with one 30-seat hall and books through its repository. It then checks
 * free seats, listings and seat ranges by day, using the helpers below that turn a QDate into the
 * start-of-day QDateTime the repository takes.
 */
#include <gtest/gtest.h>

#include "exam_test_database.h"
#include "exam_test_helpers.h"
#include "features/exams/domain/exam_texts.h"
#include "support/scoped_time_zone.h"

using namespace Qt::StringLiterals;

namespace {

// A booking on the day, for the repository.
ScheduleExamRequest bookingOn(const QDate& day, const QString& start = u"09:00"_s, const QString& end = u"11:00"_s,
                              int students = 20)
{
    // The test database's request model carries the slot and student count; onDay moves it to the
    // given day's start, and its createdBy fills the request's second member.
    const ScheduleExamRequestModel model = ExamTestDatabase::booking(start, end, students);
    return {model.onDay(day.startOfDay()), model.createdBy};
}

int freeSeats(const ExamTestDatabase& database, const QDate& day)
{
    // Always asks about the 09:00–11:00 slot across all seat patterns; value() takes the count, so
    // a failing query does not yield a number.
    return database.repository()
        ->countAvailableSeats(day.startOfDay(), u"09:00"_s, u"11:00"_s, SeatPattern::All)
        .value();
}

QList<Exam> examsOf(const ExamTestDatabase& database, const QDate& day)
{
    // Using the same start of day for both ends lists the exams of that single day.
    return database.repository()->getExamsByDateRange(day.startOfDay(), day.startOfDay()).value();
}

// In Cairo the clock jumps from 00:00 to 01:00 on 30 April 2027: that day has no midnight.
TEST(ExamDays, aDayWithoutMidnightIsCheckedBookedAndListed)
{
    // The zone holds only while this object lives, which covers the whole test.
    const ScopedTimeZone zone("Africa/Cairo");
    if (!zone.isApplied())
        GTEST_SKIP() << ScopedTimeZone::notApplied;
    // For this day in Cairo, QDate::startOfDay gives 01:00, the first time that exists on that
    // day, so every day lookup below starts from 01:00.
    const QDate day(2027, 4, 30);
    ExamTestDatabase database;
    database.addHall(u"a"_s, u"أ"_s, 30);
    EXPECT_EQ(freeSeats(database, day), 30);

    const Result<Exam> exam = database.repository()->scheduleExam(bookingOn(day));
    ASSERT_TRUE(exam) << exam.error().toString().toStdString();
    EXPECT_EQ(exam->examDate.day(), day);
    // Twenty students fill seats 1–20 of the 30-seat hall, which leaves 10 free, as the next check
    // expects.
    EXPECT_EQ(seatRangesText(*exam), u"أ: 1 - 20"_s);
    EXPECT_EQ(freeSeats(database, day), 10);
    const Result<QList<HallAvailability>> halls =
        database.repository()->getHallAvailability(day.startOfDay(), u"10:00"_s, u"12:00"_s, SeatPattern::All);
    ASSERT_TRUE(halls);
    EXPECT_EQ(halls->front().freeRanges.size(), 1);
    const QList<Exam> listed = examsOf(database, day);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.front().id, exam->id);
}

// An exam booked while the machine ran under one time zone stays on its day under another: it is
// listed there, its seats stay taken, and the next booking of its slot gets other seats.
TEST(ExamDays, anExamBookedUnderOneZoneKeepsItsDayAndSeatsUnderAnother)
{
    // Midnight in Tokyo is still the previous day in London, and the reverse holds in the other
    // direction, so a day kept as a moment in time would land on a neighbouring date; the cases
    // cover both directions and a third pair.
    struct Case {
        const char* bookedUnder;
        const char* checkedUnder;
    };
    const Case cases[] = {
        {"Asia/Tokyo", "Europe/London"},
        {"Europe/London", "Asia/Tokyo"},
        {"America/Santiago", "Africa/Cairo"},
    };
    const QDate day(2027, 1, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bookedUnder) + " then " + c.checkedUnder);
        ExamTestDatabase database;
        database.addHall(u"a"_s, u"أ"_s, 30);
        // Holds the first exam's id outside the block so the checks can run after the booking zone
        // is gone.
        QString firstId;
        {
            // This zone lives only inside the block, so it is undone before the checking zone is
            // applied.
            const ScopedTimeZone zone(c.bookedUnder);
            if (!zone.isApplied())
                GTEST_SKIP() << ScopedTimeZone::notApplied;
            const Result<Exam> first = database.repository()->scheduleExam(bookingOn(day));
            ASSERT_TRUE(first);
            firstId = first->id;
        }
        const ScopedTimeZone zone(c.checkedUnder);
        if (!zone.isApplied())
            GTEST_SKIP() << ScopedTimeZone::notApplied;
        // The booked day shows 20 of its 30 seats taken, while the days on each side still show
        // all 30 free.
        EXPECT_EQ(freeSeats(database, day), 10);
        EXPECT_EQ(freeSeats(database, day.addDays(-1)), 30);
        EXPECT_EQ(freeSeats(database, day.addDays(1)), 30);
        const QList<Exam> listed = examsOf(database, day);
        ASSERT_EQ(listed.size(), 1);
        EXPECT_EQ(listed.front().id, firstId);
        EXPECT_EQ(listed.front().examDate.day(), day);
        EXPECT_TRUE(examsOf(database, day.addDays(1)).isEmpty());

        // This booking's 10:00–12:00 slot overlaps the first exam's 09:00–11:00, and seats 1–20
        // are taken, so its 10 students must go to seats 21–30.
        const Result<Exam> second = database.repository()->scheduleExam(bookingOn(day, u"10:00"_s, u"12:00"_s, 10));
        ASSERT_TRUE(second) << second.error().toString().toStdString();
        EXPECT_EQ(seatRangesText(*second), u"أ: 21 - 30"_s) << "never the first exam's seats";
    }
}

} // namespace
