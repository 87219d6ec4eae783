/*
 * Tests when SeatRealtimeService emits seatsChanged after commits to a test database with one
 * 30-seat hall. eventsAfter drains pending events, zeroes the counter, runs an action and drains
 * again, so it returns only the events that action caused. The tests check how start, markSeen and
 * dispose gate those events.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "database/exams_dao.h"
#include "exam_test_database.h"
#include "features/exams/data/seat_realtime_service.h"

using namespace Qt::StringLiterals;

namespace {

class SeatRealtimeServiceTest : public ::testing::Test {
protected:
    SeatRealtimeServiceTest() : service(database.handle())
    {
        database.addHall(u"a"_s, u"A"_s, 30);
        QObject::connect(&service, &SeatRealtimeService::seatsChanged, [this] { ++events; });
    }

    [[nodiscard]] int eventsAfter(const std::function<void()>& action)
    {
        // Clears events left over from setup or an earlier action so they are not counted against
        // this one.
        QCoreApplication::processEvents();
        events = 0;
        action();
        QCoreApplication::processEvents();
        return events;
    }
    void book(int students = 10) const
    {
        (void)database.engine().scheduleExam(ExamTestDatabase::booking(u"09:00"_s, u"11:00"_s, students));
    }

    ExamTestDatabase database;
    SeatRealtimeService service;
    int events = 0;
};

} // namespace

TEST_F(SeatRealtimeServiceTest, announcesOnceAfterStart)
{
    // Starting emits one event by itself; with nothing committed afterwards, no further event
    // comes.
    EXPECT_EQ(eventsAfter([this] { service.start(); }), 1);
    EXPECT_EQ(eventsAfter([] {}), 0);
}

TEST_F(SeatRealtimeServiceTest, aCommitTouchingTheTwoTablesGivesOneEvent)
{
    service.start();
    struct Case {
        const char* name;
        std::function<void()> action;
        int events;
    };
    // Cases run in order on one database, and the deletion case reads an exam booked by the
    // earlier ones. Two bookings in one turn give a single event, while a refused booking or a
    // halls-only update gives none.
    const Case cases[] = {
        {"booking", [this] { book(); }, 1},
        {"two bookings in one turn",
         [this] {
             book(1);
             book(1);
         },
         1},
        {"refused booking", [this] { EXPECT_ANY_THROW(book(500)); }, 0},
        {"hall edit", [this] { database.db().customUpdate(u"UPDATE halls SET total_seats = 40"_s, {}, {u"halls"_s}); },
         0},
        {"deletion",
         [this] {
             database.db().examsDao().deleteExamWithAllocations(
                 database.db().customSelect(u"SELECT id FROM exams"_s).front().readString(u"id"_s));
         },
         1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eventsAfter(c.action), c.events) << c.name;
}

TEST_F(SeatRealtimeServiceTest, changesReadBeforeTheEventGiveNoEventAndLaterOnesDo)
{
    service.start();
    EXPECT_EQ(eventsAfter([this] {
                  book();
                  // Marking seen after the commit but before events are processed swallows that
                  // commit's event.
                  service.markSeen();
              }),
              0);
    EXPECT_EQ(eventsAfter([this] {
                  service.markSeen();
                  book();
              }),
              1);
}

TEST_F(SeatRealtimeServiceTest, addsNothingAfterDispose)
{
    service.start();
    EXPECT_EQ(eventsAfter([this] {
                  book();
                  // Disposing before the pending event is delivered drops it, and later bookings
                  // give none.
                  service.dispose();
              }),
              0);
    EXPECT_EQ(eventsAfter([this] { book(); }), 0);
}
