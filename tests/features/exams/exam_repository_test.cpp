/*
 * Tests the exam repository over an ExamTestDatabase. It covers booking an exam and reading it
 * back with its looked-up names and seat allocations, the listing order, and how booking failures
 * map to failure kinds and texts. It also covers withdrawal of a booking whose read-back fails,
 * the deletion rules and hall availability. The fixture adds hall أ with 30 seats and hall ب with
 * 50; its helpers book through scheduleExam and list the default day. Several tests edit the SQL
 * directly to break references or move dates, then check what the repository does.
 */
#include <gtest/gtest.h>

#include "exam_test_database.h"
#include "exam_test_helpers.h"
#include "features/exams/domain/exam_texts.h"

using namespace Qt::StringLiterals;

namespace {

class ExamRepositoryTest : public ::testing::Test {
protected:
    ExamRepositoryTest()
    {
        database.addHall(u"a"_s, u"أ"_s, 30, 1);
        database.addHall(u"b"_s, u"ب"_s, 50, 2);
    }

    [[nodiscard]] static ScheduleExamRequest request(const QString& start, const QString& end, int students,
                                                     SeatPattern pattern = SeatPattern::All, int daysAhead = 1)
    {
        // Defaults to all seat patterns and one day ahead, which is the day
        // ExamTestDatabase::day() names and listTomorrow reads.
        return ExamTestDatabase::request(start, end, students, pattern, daysAhead);
    }
    [[nodiscard]] Exam book(const ScheduleExamRequest& booking) const
    {
        // A failed booking is recorded as a non-fatal failure and gives a default Exam, so the
        // test goes on to its other checks.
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
    // The exam type is inserted by SQL because the request carries only the type's id.
    database.db().customStatement(u"INSERT INTO exam_types (id, name) VALUES ('t1', 'نهائي')"_s);
    ScheduleExamRequest booking = request(u"09:00"_s, u"11:00"_s, 70);
    booking.examTypeId = u"t1"_s;
    const Exam exam = book(booking);
    EXPECT_TRUE(exam.isValid());
    EXPECT_EQ(exam.collegeName, u"الهندسة"_s);
    EXPECT_EQ(exam.creatorName, u"أحمد"_s);
    EXPECT_EQ(exam.examTypeName, u"نهائي"_s);
    EXPECT_EQ(exam.examDate.day(), ExamTestDatabase::day().date());
    // Seventy students take all 50 seats of hall ب and seats 1–20 of hall أ.
    EXPECT_EQ(seatRangesText(exam), u"أ: 1 - 20\nب: 1 - 50"_s);
}

TEST_F(ExamRepositoryTest, missingCreatorTypeAndHallStillList)
{
    const Exam exam = book(request(u"09:00"_s, u"11:00"_s, 10));
    // Foreign keys are switched off so the rows may point at a missing creator, type and hall.
    database.db().customStatement(u"PRAGMA foreign_keys = OFF"_s);
    database.db().customStatement(u"UPDATE exams SET created_by = NULL"_s);
    database.db().customStatement(u"UPDATE exams SET exam_type_id = 'gone'"_s);
    database.db().customStatement(u"DELETE FROM halls WHERE id = 'a'"_s);
    (void)book(request(u"12:00"_s, u"13:00"_s, 10));
    const QList<Exam> exams = listTomorrow();
    ASSERT_EQ(exams.size(), 2);
    const Exam& orphan = exams.first();
    EXPECT_EQ(orphan.id, exam.id);
    EXPECT_EQ(orphan.createdBy, u""_s);
    // A missing creator reads as an empty id with the unknown-name text, an unknown type as no
    // name, and a removed hall as the placeholder name with its seats 1–10 kept.
    EXPECT_EQ(orphan.creatorName, u"غير معروف"_s);
    EXPECT_EQ(orphan.examTypeName, std::nullopt);
    EXPECT_EQ(seatRangesText(orphan), u"قاعة ؟: 1 - 10"_s);
}

// The names are looked up once for each creator and type a list meets; every exam still gets its
// own, the ones met again and the missing ones alike.
TEST_F(ExamRepositoryTest, examsSharingCreatorsAndTypesEachListTheirOwnNames)
{
    database.addProfile(u"u2"_s, u"سارة"_s);
    database.db().customStatement(u"INSERT INTO exam_types (id, name) VALUES ('t1', 'نهائي'), ('t2', 'فصلي')"_s);
    struct Case {
        QString start;
        std::optional<QString> creator;
        std::optional<QString> type;
        QString creatorName;
        std::optional<QString> typeName;
    };
    const Case cases[] = {
        {u"08:00"_s, u"u1"_s, u"t1"_s, u"أحمد"_s, u"نهائي"_s},
        {u"09:00"_s, u"u2"_s, u"t2"_s, u"سارة"_s, u"فصلي"_s},
        {u"10:00"_s, u"u1"_s, u"t2"_s, u"أحمد"_s, u"فصلي"_s},
        {u"11:00"_s, u"gone"_s, u"gone"_s, u"غير معروف"_s, std::nullopt},
        {u"12:00"_s, u"u2"_s, std::nullopt, u"سارة"_s, std::nullopt},
        {u"13:00"_s, u"gone"_s, u"t1"_s, u"غير معروف"_s, u"نهائي"_s},
    };
    database.db().customStatement(u"PRAGMA foreign_keys = OFF"_s);
    for (const Case& c : cases) {
        // Each slot lasts half an hour from the case's start, for example "08:00" to "08:30", the
        // shortest slot allowed.
        const Exam exam = book(request(c.start, c.start.left(2) + u":30"_s, 5));
        // Creator and type are replaced after booking; an empty optional binds a null value.
        database.db().customStatement(
            u"UPDATE exams SET created_by = ?, exam_type_id = ? WHERE id = ?"_s,
            {c.creator ? QVariant(*c.creator) : QVariant(), c.type ? QVariant(*c.type) : QVariant(), exam.id});
    }
    const QList<Exam> exams = listTomorrow();
    // The slots start an hour apart, so the list order matches the cases one for one.
    ASSERT_EQ(exams.size(), std::size(cases));
    for (qsizetype i = 0; i < exams.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(exams[i].startTime.toString(), c.start);
        EXPECT_EQ(exams[i].creatorName, c.creatorName) << c.start.toStdString();
        EXPECT_EQ(exams[i].examTypeName, c.typeName) << c.start.toStdString();
    }
}

TEST_F(ExamRepositoryTest, listsOrderByStartThenFirstAllocation)
{
    // The 40 students do not fit the 30-seat hall أ, so inB lands in ب, while inA's 5 fit in أ; at
    // 09:00 أ lists before ب, then the 11:00 exam, and the exam two days ahead stays out of this
    // list.
    const Exam late = book(request(u"11:00"_s, u"12:00"_s, 5));
    const Exam inB = book(request(u"09:00"_s, u"10:00"_s, 40));
    const Exam inA = book(request(u"09:00"_s, u"10:00"_s, 5));
    const Exam otherDay = book(request(u"08:00"_s, u"09:00"_s, 5, SeatPattern::All, 2));
    QStringList ids;
    for (const Exam& exam : listTomorrow())
        ids.append(exam.id);
    EXPECT_EQ(ids, (QStringList{inA.id, inB.id, late.id}));
    // A range whose start is after its end lists nothing, while days 1 to 2 take in all four
    // exams.
    EXPECT_TRUE(
        database.repository()->getExamsByDateRange(ExamTestDatabase::day(2), ExamTestDatabase::day(1))->isEmpty());
    EXPECT_EQ(database.repository()->getExamsByDateRange(ExamTestDatabase::day(1), ExamTestDatabase::day(2))->size(),
              4);
    (void)otherDay;
}

TEST_F(ExamRepositoryTest, bookingFailuresMapToTheirCodes)
{
    // A manual range from seat 5 to 4 is reversed, which gives a validation failure that quotes
    // the range.
    ScheduleExamRequest manual = request(u"09:00"_s, u"11:00"_s, 10);
    manual.allocationMode = AllocationMode::Manual;
    manual.manualAllocations = QList<ManualAllocation>{{u"a"_s, 5, 4, std::nullopt}};
    // The 40-student booking below takes ب 1–40 from 09:00 to 11:00; this manual ب 1–10 at
    // 09:30–10:30 overlaps it in both time and seats, so a conflict failure quotes the earlier
    // range 1–40.
    ScheduleExamRequest clash = request(u"09:30"_s, u"10:30"_s, 10);
    clash.allocationMode = AllocationMode::Manual;
    clash.manualAllocations = QList<ManualAllocation>{{u"b"_s, 1, 10, std::nullopt}};
    (void)book(request(u"09:00"_s, u"11:00"_s, 40));
    struct Case {
        ScheduleExamRequest booking;
        Failure expected;
        QString userMessage;
    };
    // For validation and conflict failures the user message is the same text as the failure's
    // message.
    const Case cases[] = {
        {manual, ValidationFailure(u"نطاق المقاعد اليدوي غير صالح (5-4)"_s, u"validation_error"_s),
         u"نطاق المقاعد اليدوي غير صالح (5-4)"_s},
        {clash, ConflictFailure(u"المقاعد 1-10 في القاعة ب تتداخل مع حجز مسبق (1-40)"_s, u"conflict_error"_s),
         u"المقاعد 1-10 في القاعة ب تتداخل مع حجز مسبق (1-40)"_s},
    };
    for (const Case& c : cases) {
        const Result<Exam> result = database.repository()->scheduleExam(c.booking);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), c.expected);
        EXPECT_EQ(result.error().userMessage(), c.userMessage);
    }
}

// No halls are added here, so the booking fails as a server error: the message gives the reason,
// while the user sees only the generic server text.
TEST(ExamRepository, aDatabaseWithoutHallsShowsTheFixedServerText)
{
    ExamTestDatabase database;
    const Result<Exam> result =
        database.repository()->scheduleExam(ExamTestDatabase::request(u"09:00"_s, u"11:00"_s, 10));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code(), u"server_error"_s);
    EXPECT_EQ(result.error().message(), u"حدث خطأ أثناء جدولة الامتحان محلياً: لم يتم تعريف أي قاعات في النظام بعد"_s);
    EXPECT_EQ(result.error().userMessage(), u"حدث خطأ في الخادم. يرجى المحاولة لاحقاً."_s);
}

TEST_F(ExamRepositoryTest, aReadBackFailureWithdrawsTheBooking)
{
    // The booked exam's college row can no longer be read, so reading the exam back fails.
    database.db().customStatement(u"CREATE TRIGGER spoil_college AFTER INSERT ON exams BEGIN UPDATE colleges "
                                  u"SET created_at = 9000000000000000 WHERE id = NEW.college_id; END"_s);
    // After the failure neither the exam nor its seat allocations remain, so the booking is undone
    // as a whole.
    const Result<Exam> result = database.repository()->scheduleExam(request(u"09:00"_s, u"11:00"_s, 10));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code(), u"server_error"_s);
    EXPECT_EQ(database.rowCount(u"exams"_s), 0);
    EXPECT_EQ(database.rowCount(u"seat_allocations"_s), 0);
}

TEST_F(ExamRepositoryTest, deletingChecksTheStartAndTheCollege)
{
    const Exam exam = book(request(u"09:00"_s, u"11:00"_s, 10));
    // A college rep of another college is refused with an Auth failure, and a schedule monitor is
    // refused too.
    const Result<void> denied = database.repository()->deleteExam(exam.id, userOf(UserRole::CollegeRep, u"c2"_s));
    ASSERT_FALSE(denied);
    EXPECT_EQ(denied.error().kind(), Failure::Kind::Auth);
    EXPECT_EQ(denied.error().code(), u"permission_error"_s);
    EXPECT_FALSE(database.repository()->deleteExam(exam.id, userOf(UserRole::ScheduleMonitor)));

    // Moving the exam to yesterday means it has started; even an admin is then refused and the row
    // stays.
    database.db().customStatement(u"UPDATE exams SET exam_date = ?"_s, {ExamTestDatabase::day(-1)});
    const Result<void> started = database.repository()->deleteExam(exam.id, userOf(UserRole::Admin));
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error().code(), u"permission_error"_s);
    EXPECT_EQ(database.rowCount(u"exams"_s), 1);

    database.db().customStatement(u"UPDATE exams SET exam_date = ?"_s, {ExamTestDatabase::day()});
    // Back on its day, a rep of the exam's own college c1 may delete it, and its seat allocations
    // go with it; deleting an unknown id also succeeds.
    EXPECT_TRUE(database.repository()->deleteExam(exam.id, userOf(UserRole::CollegeRep, u"c1"_s)));
    EXPECT_EQ(database.rowCount(u"exams"_s), 0);
    EXPECT_EQ(database.rowCount(u"seat_allocations"_s), 0);
    EXPECT_TRUE(database.repository()->deleteExam(u"no-such-exam"_s, userOf(UserRole::Admin)));
}

TEST_F(ExamRepositoryTest, hallAvailabilityListsHallsByNameWithRawRunsAndSections)
{
    // The sections are inserted with display order 2 first; the check below expects the
    // display-order-1 section to come first.
    database.db().customStatement(
        u"INSERT INTO hall_sections (id, hall_id, name, start_seat, end_seat, display_order) VALUES "
        u"('s2', 'a', 'خلف', 16, 30, 2), ('s1', 'a', 'أمام', 1, 15, 1)"_s);
    (void)book(request(u"09:00"_s, u"11:00"_s, 15, SeatPattern::Odd)); // a 1-29 odd
    ScheduleExamRequest allSeats = request(u"09:00"_s, u"11:00"_s, 2);
    allSeats.allocationMode = AllocationMode::Manual;
    // The manual range takes ب seats 2–50 on all patterns, which leaves only seat 1 free.
    allSeats.manualAllocations = QList<ManualAllocation>{{u"b"_s, 2, 50, std::nullopt}};
    (void)book(allSeats); // b 2-50 all
    const auto halls =
        database.repository()->getHallAvailability(ExamTestDatabase::day(), u"10:00"_s, u"12:00"_s, SeatPattern::Even);
    ASSERT_TRUE(halls);
    ASSERT_EQ(halls->size(), 2);
    EXPECT_EQ(halls->at(0).hallName, u"أ"_s);
    // Hall أ's free space for even seats comes back as the raw run 1–30 marked Even, not split
    // around the taken odd seats.
    EXPECT_EQ(halls->at(0).freeRanges, (QList<FreeSeatRange>{{1, 30, SeatPattern::Even}}));
    ASSERT_EQ(halls->at(0).sections.size(), 2);
    EXPECT_EQ(halls->at(0).sections.first().name, u"أمام"_s);
    // Hall ب's run is just seat 1, which holds no even seat, so its free total is 0.
    EXPECT_EQ(halls->at(1).freeRanges, (QList<FreeSeatRange>{{1, 1, SeatPattern::Even}}));
    EXPECT_EQ(halls->at(1).totalFreeSeats(), 0);
    // For even seats from 10:00 to 12:00: 15 in hall أ and none in ب make 15.
    EXPECT_EQ(
        database.repository()->countAvailableSeats(ExamTestDatabase::day(), u"10:00"_s, u"12:00"_s, SeatPattern::Even),
        15);
    // From 11:00 to 12:00 no booking counts, since both end at 11:00, so all 30 + 50 = 80 seats
    // are free.
    EXPECT_EQ(
        database.repository()->countAvailableSeats(ExamTestDatabase::day(), u"11:00"_s, u"12:00"_s, SeatPattern::All),
        80);
}
