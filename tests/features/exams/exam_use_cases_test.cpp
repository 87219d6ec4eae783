#include <gtest/gtest.h>

#include "exam_test_database.h"
#include "exam_test_helpers.h"
#include "features/exams/domain/check_seat_availability_use_case.h"
#include "features/exams/domain/get_hall_availability_use_case.h"
#include "features/exams/domain/schedule_exam_use_case.h"

namespace {

class ExamUseCasesTest : public ::testing::Test {
protected:
    ExamUseCasesTest()
    {
        database.addHall("a", "A", 44);
        database.db().setStatementObserver([this](const QString&) { ++statements; });
    }

    [[nodiscard]] static ScheduleExamParams params(const User& user, int students, int extra = 0)
    {
        ScheduleExamParams params;
        params.user = user;
        params.subjectName = "رياضيات";
        params.studentCount = students;
        params.extraSeats = extra;
        params.examDate = ExamTestDatabase::day();
        params.startTime = "09:00";
        params.endTime = "11:00";
        params.collegeId = "c1";
        params.studyGroup = "الأولى";
        return params;
    }
    [[nodiscard]] static SeatCheckParams slot(const QString& start, const QString& end)
    {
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
    const Case cases[] = {
        {userOf(UserRole::CollegeRep, "c2"), "unauthorized_college_access"},
        {userOf(UserRole::ScheduleMonitor), "unauthorized_college_access"},
        {userOf(UserRole::CollegeRep), "invalid_user"},
        {userOf(UserRole::Admin, ""), "invalid_user"},
    };
    for (const Case& c : cases) {
        const Result<Exam> result = schedule.call(params(c.user, 10));
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().code(), c.code);
        EXPECT_EQ(result.error().kind(), Failure::Kind::Auth);
    }
    EXPECT_EQ(statements, 0);
}

TEST_F(ExamUseCasesTest, booksWhenTheSeatsSufficeAndNamesThemOtherwise)
{
    const Result<Exam> refused = schedule.call(params(userOf(UserRole::CollegeRep, "c1"), 40, 5));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code(), "seats_not_available");
    EXPECT_EQ(refused.error().message(), "عدد المقاعد المتاحة (44) غير كافي للعدد المطلوب (45)");
    EXPECT_EQ(refused.error().userMessage(), "عدد المقاعد المتاحة غير كافي للعدد المطلوب.");
    EXPECT_EQ(database.rowCount("exams"), 0);

    const Result<Exam> booked = schedule.call(params(userOf(UserRole::CollegeRep, "c1"), 40, 4));
    ASSERT_TRUE(booked) << booked.error().toString().toStdString();
    EXPECT_EQ(booked->createdBy, "u1");
    EXPECT_EQ(booked->collegeName, "الهندسة");
    EXPECT_EQ(count.call(slot("10:00", "12:00")), 0);
}

TEST_F(ExamUseCasesTest, aStoredExamThatFailsItsCheckIsWithdrawn)
{
    database.db().customStatement("CREATE TRIGGER blank_subject AFTER INSERT ON exams "
                                  "BEGIN UPDATE exams SET subject_name = ' ' WHERE id = NEW.id; END");
    const Result<Exam> result = schedule.call(params(userOf(UserRole::Admin), 10));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), ServerFailure("الامتحان المُنشأ غير صالح", "invalid_created_exam"));
    EXPECT_EQ(database.rowCount("exams"), 0);
    EXPECT_EQ(database.rowCount("seat_allocations"), 0);
}

TEST_F(ExamUseCasesTest, seatChecksKeepTheirSlotRules)
{
    struct Case {
        QString start;
        QString end;
        QString countCode;
        QString hallsCode;
    };
    const Case cases[] = {
        {"08:00", "16:00", "", ""},
        {"08:00", "16:01", "exam_duration_too_long", "exam_duration_too_long"},
        {"09:00", "09:29", "exam_duration_too_short", "exam_duration_too_short"},
        {"07:30", "09:00", "outside_working_hours", ""},
        {"16:00", "18:30", "outside_working_hours", ""},
        {"16:00", "18:00", "", ""},
        {"10:00", "09:00", "invalid_time_range", "invalid_time_range"},
    };
    for (const Case& c : cases) {
        const Result<int> free = count.call(slot(c.start, c.end));
        const Result<QList<HallAvailability>> perHall = halls.call(slot(c.start, c.end));
        EXPECT_EQ(free ? QString() : free.error().code(), c.countCode)
            << c.start.toStdString() << "-" << c.end.toStdString();
        EXPECT_EQ(perHall ? QString() : perHall.error().code(), c.hallsCode) << c.start.toStdString();
    }
    EXPECT_EQ(count.call(slot("09:00", "10:00")), 44);
    SeatCheckParams yesterday = slot("09:00", "10:00");
    yesterday.examDate = ExamTestDatabase::day(-1);
    EXPECT_EQ(count.call(yesterday).error().code(), "exam_date_in_past");
}
