/*
 * Tests the schedule, seat-count and per-hall availability use cases against a real test database
 * holding one 44-seat hall. A statement observer counts every SQL statement, so a test can show
 * that a refusal came before any read. The cases cover refusing users, booking when the seats
 * suffice, withdrawing an exam that fails its check after being stored, and the rules for a slot's
 * times and date.
 */
#include <gtest/gtest.h>

#include "exam_test_database.h"
#include "exam_test_helpers.h"
#include "features/exams/domain/check_seat_availability_use_case.h"
#include "features/exams/domain/get_hall_availability_use_case.h"
#include "features/exams/domain/schedule_exam_use_case.h"

using namespace Qt::StringLiterals;

namespace {

class ExamUseCasesTest : public ::testing::Test {
protected:
    ExamUseCasesTest()
    {
        database.addHall(u"a"_s, u"A"_s, 44);
        // Set after the hall and reference rows are seeded, so only the use cases' own statements
        // are counted.
        database.db().setStatementObserver([this](const QString&) { ++statements; });
    }

    // A booking for tomorrow, 09:00 to 11:00, for college c1.
    [[nodiscard]] static ScheduleExamParams params(const User& user, int students, int extra = 0)
    {
        ScheduleExamParams params;
        params.user = user;
        params.subjectName = u"رياضيات"_s;
        params.studentCount = students;
        params.extraSeats = extra;
        params.examDate = ExamTestDatabase::day();
        params.startTime = u"09:00"_s;
        params.endTime = u"11:00"_s;
        params.collegeId = u"c1"_s;
        params.studyGroup = u"الأولى"_s;
        return params;
    }
    [[nodiscard]] static SeatCheckParams slot(const QString& start, const QString& end)
    {
        // The slot is tomorrow, under the All seat pattern.
        return {ExamTestDatabase::day(), start, end, SeatPattern::All};
    }

    ExamTestDatabase database;
    ScheduleExamUseCase schedule{database.repository()};
    CheckSeatAvailabilityUseCase count{database.repository()};
    GetHallAvailabilityUseCase halls{database.repository()};
    int statements = 0;
};

} // namespace

TEST_F(ExamUseCasesTest, refusesUsersAndCollegesBeforeReadingAnything)
{
    struct Case {
        User user;
        QString code;
    };
    // A rep of another college or a schedule monitor is refused access to c1. A rep with no
    // college, or an admin with an empty college id, is refused as an invalid user.
    const Case cases[] = {
        {userOf(UserRole::CollegeRep, u"c2"_s), u"unauthorized_college_access"_s},
        {userOf(UserRole::ScheduleMonitor), u"unauthorized_college_access"_s},
        {userOf(UserRole::CollegeRep), u"invalid_user"_s},
        {userOf(UserRole::Admin, u""_s), u"invalid_user"_s},
    };
    for (const Case& c : cases) {
        const Result<Exam> result = schedule.call(params(c.user, 10));
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().code(), c.code);
        EXPECT_EQ(result.error().kind(), Failure::Kind::Auth);
    }
    // No statement ran, so every refusal came before any database read.
    EXPECT_EQ(statements, 0);
}

TEST_F(ExamUseCasesTest, booksWhenTheSeatsSufficeAndNamesThemOtherwise)
{
    // 40 students plus 5 extra seats needs 45 seats, more than the hall's 44. The message names
    // both numbers; the user message does not.
    const Result<Exam> refused = schedule.call(params(userOf(UserRole::CollegeRep, u"c1"_s), 40, 5));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code(), u"seats_not_available"_s);
    EXPECT_EQ(refused.error().message(), u"عدد المقاعد المتاحة (44) غير كافي للعدد المطلوب (45)"_s);
    EXPECT_EQ(refused.error().userMessage(), u"عدد المقاعد المتاحة غير كافي للعدد المطلوب."_s);
    EXPECT_EQ(database.rowCount(u"exams"_s), 0);

    // 40 + 4 = 44 fits the hall exactly.
    const Result<Exam> booked = schedule.call(params(userOf(UserRole::CollegeRep, u"c1"_s), 40, 4));
    ASSERT_TRUE(booked) << booked.error().toString().toStdString();
    EXPECT_EQ(booked->createdBy, u"u1"_s);
    EXPECT_EQ(booked->collegeName, u"الهندسة"_s);
    // The booking holds all 44 seats from 09:00 to 11:00, so an overlapping 10:00 to 12:00 slot
    // has no seats free.
    EXPECT_EQ(count.call(slot(u"10:00"_s, u"12:00"_s)), 0);
}

TEST_F(ExamUseCasesTest, aStoredExamThatFailsItsCheckIsWithdrawn)
{
    // The trigger blanks the stored subject, so the exam read back after the insert fails its
    // check.
    database.db().customStatement(u"CREATE TRIGGER blank_subject AFTER INSERT ON exams "
                                  u"BEGIN UPDATE exams SET subject_name = ' ' WHERE id = NEW.id; END"_s);
    const Result<Exam> result = schedule.call(params(userOf(UserRole::Admin), 10));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), ServerFailure(u"الامتحان المُنشأ غير صالح"_s, u"invalid_created_exam"_s));
    // Withdrawal removes the exam and its seat allocations alike.
    EXPECT_EQ(database.rowCount(u"exams"_s), 0);
    EXPECT_EQ(database.rowCount(u"seat_allocations"_s), 0);
}

TEST_F(ExamUseCasesTest, seatChecksKeepTheirSlotRules)
{
    struct Case {
        QString start;
        QString end;
        QString countCode;
        QString hallsCode;
    };
    // 08:00 to 16:00 is accepted and one more minute is too long, while 29 minutes is too short.
    // Starting at 07:30 or ending at 18:30 is refused by the seat count only; the per-hall check
    // does not apply working hours. An end before the start is refused by both.
    const Case cases[] = {
        {u"08:00"_s, u"16:00"_s, u""_s, u""_s},
        {u"08:00"_s, u"16:01"_s, u"exam_duration_too_long"_s, u"exam_duration_too_long"_s},
        {u"09:00"_s, u"09:29"_s, u"exam_duration_too_short"_s, u"exam_duration_too_short"_s},
        {u"07:30"_s, u"09:00"_s, u"outside_working_hours"_s, u""_s},
        {u"16:00"_s, u"18:30"_s, u"outside_working_hours"_s, u""_s},
        {u"16:00"_s, u"18:00"_s, u""_s, u""_s},
        {u"10:00"_s, u"09:00"_s, u"invalid_time_range"_s, u"invalid_time_range"_s},
    };
    for (const Case& c : cases) {
        const Result<int> free = count.call(slot(c.start, c.end));
        const Result<QList<HallAvailability>> perHall = halls.call(slot(c.start, c.end));
        EXPECT_EQ(free ? QString() : free.error().code(), c.countCode)
            << c.start.toStdString() << "-" << c.end.toStdString();
        EXPECT_EQ(perHall ? QString() : perHall.error().code(), c.hallsCode) << c.start.toStdString();
    }
    // With nothing booked, the single hall's 44 seats are all free.
    EXPECT_EQ(count.call(slot(u"09:00"_s, u"10:00"_s)), 44);
    SeatCheckParams yesterday = slot(u"09:00"_s, u"10:00"_s);
    // A slot dated yesterday is refused.
    yesterday.examDate = ExamTestDatabase::day(-1);
    EXPECT_EQ(count.call(yesterday).error().code(), u"exam_date_in_past"_s);
}
