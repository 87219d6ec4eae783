#include <gtest/gtest.h>

#include "exam_test_database.h"
#include "exam_test_helpers.h"
#include "features/exams/domain/exam_texts.h"

namespace {

class ExamRepositoryTest : public ::testing::Test {
protected:
    ExamRepositoryTest()
    {
        database.addHall("a", "أ", 30, 1);
        database.addHall("b", "ب", 50, 2);
    }

    [[nodiscard]] static ScheduleExamRequest request(const QString& start, const QString& end, int students,
                                                     SeatPattern pattern = SeatPattern::All, int daysAhead = 1)
    {
        return ExamTestDatabase::request(start, end, students, pattern, daysAhead);
    }
    [[nodiscard]] Exam book(const ScheduleExamRequest& booking) const
    {
        const Result<Exam> exam = database.repository()->scheduleExam(booking);
        EXPECT_TRUE(exam) << (exam ? "" : exam.error().toString().toStdString());
        return exam.value_or(Exam());
    }
    [[nodiscard]] QList<Exam> listTomorrow() const
    {
        return database.repository()->getExamsByDateRange(ExamTestDatabase::day(), ExamTestDatabase::day()).value();
    }

    ExamTestDatabase database;
};

} // namespace

TEST_F(ExamRepositoryTest, aBookingReadsBackWithItsNamesAndAllocations)
{
    database.db().customStatement("INSERT INTO exam_types (id, name) VALUES ('t1', 'نهائي')");
    ScheduleExamRequest booking = request("09:00", "11:00", 70);
    booking.examTypeId = "t1";
    const Exam exam = book(booking);
    EXPECT_TRUE(exam.isValid());
    EXPECT_EQ(exam.collegeName, "الهندسة");
    EXPECT_EQ(exam.creatorName, "أحمد");
    EXPECT_EQ(exam.examTypeName, "نهائي");
    EXPECT_EQ(exam.examDate.day(), ExamTestDatabase::day().date());
    EXPECT_EQ(seatRangesText(exam), "أ: 1 - 20\nب: 1 - 50");
}

TEST_F(ExamRepositoryTest, missingCreatorTypeAndHallStillList)
{
    const Exam exam = book(request("09:00", "11:00", 10));
    database.db().customStatement("PRAGMA foreign_keys = OFF");
    database.db().customStatement("UPDATE exams SET created_by = NULL");
    database.db().customStatement("UPDATE exams SET exam_type_id = 'gone'");
    database.db().customStatement("DELETE FROM halls WHERE id = 'a'");
    (void)book(request("12:00", "13:00", 10));
    const QList<Exam> exams = listTomorrow();
    ASSERT_EQ(exams.size(), 2);
    const Exam& orphan = exams.first();
    EXPECT_EQ(orphan.id, exam.id);
    EXPECT_EQ(orphan.createdBy, "");
    EXPECT_EQ(orphan.creatorName, "غير معروف");
    EXPECT_EQ(orphan.examTypeName, std::nullopt);
    EXPECT_EQ(seatRangesText(orphan), "قاعة ؟: 1 - 10");
}

TEST_F(ExamRepositoryTest, listsOrderByStartThenFirstAllocation)
{
    const Exam late = book(request("11:00", "12:00", 5));
    const Exam inB = book(request("09:00", "10:00", 40));
    const Exam inA = book(request("09:00", "10:00", 5));
    const Exam otherDay = book(request("08:00", "09:00", 5, SeatPattern::All, 2));
    QStringList ids;
    for (const Exam& exam : listTomorrow())
        ids.append(exam.id);
    EXPECT_EQ(ids, (QStringList{inA.id, inB.id, late.id}));
    EXPECT_TRUE(
        database.repository()->getExamsByDateRange(ExamTestDatabase::day(2), ExamTestDatabase::day(1))->isEmpty());
    EXPECT_EQ(database.repository()->getExamsByDateRange(ExamTestDatabase::day(1), ExamTestDatabase::day(2))->size(),
              4);
    (void)otherDay;
}

TEST_F(ExamRepositoryTest, bookingFailuresMapToTheirCodes)
{
    ScheduleExamRequest manual = request("09:00", "11:00", 10);
    manual.allocationMode = AllocationMode::Manual;
    manual.manualAllocations = QList<ManualAllocation>{{"a", 5, 4, std::nullopt}};
    ScheduleExamRequest clash = request("09:30", "10:30", 10);
    clash.allocationMode = AllocationMode::Manual;
    clash.manualAllocations = QList<ManualAllocation>{{"b", 1, 10, std::nullopt}};
    (void)book(request("09:00", "11:00", 40));
    struct Case {
        ScheduleExamRequest booking;
        Failure expected;
        QString userMessage;
    };
    const Case cases[] = {
        {manual, ValidationFailure("نطاق المقاعد اليدوي غير صالح (5-4)", "validation_error"),
         "نطاق المقاعد اليدوي غير صالح (5-4)"},
        {clash, ConflictFailure("المقاعد 1-10 في القاعة ب تتداخل مع حجز مسبق (1-40)", "conflict_error"),
         "المقاعد 1-10 في القاعة ب تتداخل مع حجز مسبق (1-40)"},
    };
    for (const Case& c : cases) {
        const Result<Exam> result = database.repository()->scheduleExam(c.booking);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), c.expected);
        EXPECT_EQ(result.error().userMessage(), c.userMessage);
    }
}

TEST(ExamRepository, aDatabaseWithoutHallsShowsTheFixedServerText)
{
    ExamTestDatabase database;
    const Result<Exam> result = database.repository()->scheduleExam(ExamTestDatabase::request("09:00", "11:00", 10));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code(), "server_error");
    EXPECT_EQ(result.error().message(),
              "حدث خطأ أثناء جدولة الامتحان محلياً: ServerException: لم يتم تعريف أي قاعات في النظام بعد");
    EXPECT_EQ(result.error().userMessage(), "حدث خطأ في الخادم. يرجى المحاولة لاحقاً.");
}

TEST_F(ExamRepositoryTest, aReadBackFailureWithdrawsTheBooking)
{
    // The booked exam's college row can no longer be read, so reading the exam back fails.
    database.db().customStatement("CREATE TRIGGER spoil_college AFTER INSERT ON exams BEGIN UPDATE colleges "
                                  "SET created_at = 9000000000000000 WHERE id = NEW.college_id; END");
    const Result<Exam> result = database.repository()->scheduleExam(request("09:00", "11:00", 10));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code(), "server_error");
    EXPECT_EQ(database.rowCount("exams"), 0);
    EXPECT_EQ(database.rowCount("seat_allocations"), 0);
}

TEST_F(ExamRepositoryTest, deletingChecksTheStartAndTheCollege)
{
    const Exam exam = book(request("09:00", "11:00", 10));
    const Result<void> denied = database.repository()->deleteExam(exam.id, userOf(UserRole::CollegeRep, "c2"));
    ASSERT_FALSE(denied);
    EXPECT_EQ(denied.error().kind(), Failure::Kind::Auth);
    EXPECT_EQ(denied.error().code(), "permission_error");
    EXPECT_FALSE(database.repository()->deleteExam(exam.id, userOf(UserRole::ScheduleMonitor)));

    database.db().customStatement("UPDATE exams SET exam_date = ?", {ExamTestDatabase::day(-1)});
    const Result<void> started = database.repository()->deleteExam(exam.id, userOf(UserRole::Admin));
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error().code(), "permission_error");
    EXPECT_EQ(database.rowCount("exams"), 1);

    database.db().customStatement("UPDATE exams SET exam_date = ?", {ExamTestDatabase::day()});
    EXPECT_TRUE(database.repository()->deleteExam(exam.id, userOf(UserRole::CollegeRep, "c1")));
    EXPECT_EQ(database.rowCount("exams"), 0);
    EXPECT_EQ(database.rowCount("seat_allocations"), 0);
    EXPECT_TRUE(database.repository()->deleteExam("no-such-exam", userOf(UserRole::Admin)));
}

TEST_F(ExamRepositoryTest, hallAvailabilityListsHallsByNameWithRawRunsAndSections)
{
    database.db().customStatement(
        "INSERT INTO hall_sections (id, hall_id, name, start_seat, end_seat, display_order) VALUES "
        "('s2', 'a', 'خلف', 16, 30, 2), ('s1', 'a', 'أمام', 1, 15, 1)");
    (void)book(request("09:00", "11:00", 15, SeatPattern::Odd)); // a 1-29 odd
    ScheduleExamRequest allSeats = request("09:00", "11:00", 2);
    allSeats.allocationMode = AllocationMode::Manual;
    allSeats.manualAllocations = QList<ManualAllocation>{{"b", 2, 50, std::nullopt}};
    (void)book(allSeats); // b 2-50 all
    const auto halls =
        database.repository()->getHallAvailability(ExamTestDatabase::day(), "10:00", "12:00", SeatPattern::Even);
    ASSERT_TRUE(halls);
    ASSERT_EQ(halls->size(), 2);
    EXPECT_EQ(halls->at(0).hallName, "أ");
    EXPECT_EQ(halls->at(0).freeRanges, (QList<FreeSeatRange>{{1, 30, SeatPattern::Even}}));
    ASSERT_EQ(halls->at(0).sections.size(), 2);
    EXPECT_EQ(halls->at(0).sections.first().name, "أمام");
    EXPECT_EQ(halls->at(1).freeRanges, (QList<FreeSeatRange>{{1, 1, SeatPattern::Even}}));
    EXPECT_EQ(halls->at(1).totalFreeSeats(), 0);
    EXPECT_EQ(database.repository()->countAvailableSeats(ExamTestDatabase::day(), "10:00", "12:00", SeatPattern::Even),
              15);
    EXPECT_EQ(database.repository()->countAvailableSeats(ExamTestDatabase::day(), "11:00", "12:00", SeatPattern::All),
              80);
}
