#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "core/exceptions.h"
#include "database/exams_dao.h"
#include "exam_test_database.h"
#include "exam_test_helpers.h"

namespace {

struct StoredRange {
    QString hallId;
    qint64 startSeat;
    qint64 endSeat;
    QString pattern;
    bool operator==(const StoredRange&) const = default;
    friend void PrintTo(const StoredRange& range, std::ostream* out)
    {
        *out << range.hallId.toStdString() << " " << range.startSeat << "-" << range.endSeat << " "
             << range.pattern.toStdString();
    }
};

std::vector<StoredRange> storedRanges(LocalDatabase& db, const QString& examId)
{
    std::vector<StoredRange> ranges;
    for (const QueryRow& row : db.customSelect(
             "SELECT hall_id, start_seat, end_seat, pattern FROM seat_allocations WHERE exam_id = ? ORDER BY id",
             {examId}))
        ranges.push_back(
            {row.readString("hall_id"), row.readInt("start_seat"), row.readInt("end_seat"), row.readString("pattern")});
    return ranges;
}

class SeatAllocationEngineTest : public ::testing::Test {
protected:
    SeatAllocationEngineTest()
    {
        database.addHall("a", "A", 30, 1);
        database.addHall("b", "B", 50, 2);
    }

    [[nodiscard]] QString book(const ScheduleExamRequestModel& request) const
    {
        return database.engine().scheduleExam(request);
    }
    void expectNothingWritten() const
    {
        EXPECT_EQ(database.rowCount("exams"), 0);
        EXPECT_EQ(database.rowCount("seat_allocations"), 0);
    }

    ExamTestDatabase database;
};

} // namespace

TEST_F(SeatAllocationEngineTest, automaticBookingsLandTheRangesOfTheRules)
{
    struct Case {
        int students;
        std::vector<StoredRange> ranges;
    };
    const Case cases[] = {
        {40, {{"b", 1, 40, "all"}}},
        {70, {{"a", 1, 20, "all"}, {"b", 1, 50, "all"}}},
    };
    int daysAhead = 1;
    for (const Case& c : cases) {
        const QString examId =
            book(ExamTestDatabase::booking("09:00", "11:00", c.students, SeatPattern::All, daysAhead++));
        EXPECT_EQ(storedRanges(database.db(), examId), c.ranges) << c.students;
    }
}

TEST_F(SeatAllocationEngineTest, storesTheExamRowAsRequested)
{
    ScheduleExamRequestModel request = ExamTestDatabase::booking("09:00", "11:00", 10, SeatPattern::Odd);
    request.extraSeats = 2;
    request.program = "هندسة مدنية";
    const QString examId = book(request);
    const auto details = database.db().examsDao().examWithDetails(examId);
    ASSERT_TRUE(details);
    EXPECT_EQ(details->exam.examDate, ExamTestDatabase::day());
    EXPECT_EQ(details->exam.extraSeats, 2);
    EXPECT_EQ(details->exam.seatingMode, "odd_even");
    EXPECT_EQ(details->exam.program, "هندسة مدنية");
    EXPECT_EQ(details->exam.facultyYear, std::nullopt);
    EXPECT_EQ(storedRanges(database.db(), examId), (std::vector<StoredRange>{{"a", 1, 23, "odd"}}));
}

TEST_F(SeatAllocationEngineTest, oddAndEvenExamsShareTheSameSeatsWhileAllDoesNot)
{
    (void)book(ExamTestDatabase::booking("09:00", "11:00", 15, SeatPattern::Odd));
    const QString even = book(ExamTestDatabase::booking("10:00", "12:00", 15, SeatPattern::Even));
    EXPECT_EQ(storedRanges(database.db(), even), (std::vector<StoredRange>{{"a", 2, 30, "even"}}));
    const QString all = book(ExamTestDatabase::booking("10:30", "11:30", 5, SeatPattern::All));
    EXPECT_EQ(storedRanges(database.db(), all), (std::vector<StoredRange>{{"b", 1, 5, "all"}}));
    const QString touching = book(ExamTestDatabase::booking("12:00", "13:00", 30));
    EXPECT_EQ(storedRanges(database.db(), touching), (std::vector<StoredRange>{{"a", 1, 30, "all"}}));
}

TEST_F(SeatAllocationEngineTest, refusedRequestsWriteNothing)
{
    ScheduleExamRequestModel manual = ExamTestDatabase::booking("09:00", "11:00", 10);
    manual.allocationMode = AllocationMode::Manual;
    manual.manualAllocations = QList<ManualAllocation>{{"a", 1, 31, std::nullopt}};
    ScheduleExamRequestModel noSubject = ExamTestDatabase::booking("09:00", "11:00", 10);
    noSubject.subjectName.clear();
    ScheduleExamRequestModel negativeExtra = ExamTestDatabase::booking("09:00", "11:00", 10);
    negativeExtra.extraSeats = -10;
    struct Case {
        ScheduleExamRequestModel request;
        QString message;
    };
    const Case cases[] = {
        {ExamTestDatabase::booking("09:00", "11:00", 90), "عدد المقاعد المتاحة غير كافي. المطلوب: 90، المتاح: 80"},
        {ExamTestDatabase::booking("09:00", "11:00", 0), "الحقول المطلوبة غير مكتملة لجدولة الامتحان"},
        {noSubject, "الحقول المطلوبة غير مكتملة لجدولة الامتحان"},
        {negativeExtra, "عدد المقاعد الإضافية لا يمكن أن يكون سالباً"},
        {ExamTestDatabase::booking("11:00", "09:00", 10), "وقت نهاية الامتحان يجب أن يكون بعد وقت البدء"},
        {manual, "القاعة A تحتوي فقط على 30 مقعداً. الحجز المختار 31 خارج الحدود"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageOf<ValidationException>([&] { (void)book(c.request); }), c.message);

    ScheduleExamRequestModel badDay = ExamTestDatabase::booking("09:00", "11:00", 10);
    badDay.examDate = "2026-02-30";
    EXPECT_THROW((void)book(badDay), std::invalid_argument);
    expectNothingWritten();
}

TEST_F(SeatAllocationEngineTest, manualRowsClashingWithABookedExamAreAConflict)
{
    (void)book(ExamTestDatabase::booking("09:00", "11:00", 10));
    ScheduleExamRequestModel manual = ExamTestDatabase::booking("10:00", "12:00", 5);
    manual.allocationMode = AllocationMode::Manual;
    manual.manualAllocations = QList<ManualAllocation>{{"b", 1, 5, std::nullopt}, {"a", 8, 12, std::nullopt}};
    EXPECT_EQ(messageOf<ConflictException>([&] { (void)book(manual); }),
              "المقاعد 8-12 في القاعة A تتداخل مع حجز مسبق (1-10)");
    EXPECT_EQ(database.rowCount("exams"), 1);
}

TEST_F(SeatAllocationEngineTest, aFailureAfterTheExamRowRollsEverythingBack)
{
    database.db().customStatement("CREATE TRIGGER refuse_allocations BEFORE INSERT ON seat_allocations "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    int announcements = 0;
    QObject::connect(&database.handle()->hub(), &TableChangeHub::tablesChanged, [&] { ++announcements; });
    EXPECT_ANY_THROW((void)book(ExamTestDatabase::booking("09:00", "11:00", 10)));
    expectNothingWritten();
    EXPECT_EQ(announcements, 0);
}

TEST(SeatAllocationEngine, needsHalls)
{
    ExamTestDatabase database;
    EXPECT_EQ(messageOf<ServerException>(
                  [&] { (void)database.engine().scheduleExam(ExamTestDatabase::booking("09:00", "11:00", 10)); }),
              "لم يتم تعريف أي قاعات في النظام بعد");
}

// Random bookings against random halls: the free-seat count is always exactly what the engine can
// seat, and no two overlapping exams ever hold the same competing seat.
TEST(SeatAllocationEngine, freeSeatCountAlwaysMatchesWhatTheEngineSeats)
{
    ExamTestDatabase database;
    QRandomGenerator random(20261216);
    for (int hall = 0; hall < 4; ++hall)
        database.addHall("h" + QString::number(hall), "H" + QString::number(hall), random.bounded(5, 40),
                         random.bounded(3));
    ExamsDao& dao = database.db().examsDao();
    const QStringList starts{"09:00", "09:30", "10:00", "11:00"};
    const QStringList ends{"10:00", "11:00", "11:30", "12:00"};
    const SeatPattern patterns[] = {SeatPattern::All, SeatPattern::Odd, SeatPattern::Even};
    for (int round = 0; round < 60; ++round) {
        const int slot = random.bounded(int(starts.size()));
        const QString start = starts[slot];
        const QString end = ends[std::max(slot, int(random.bounded(int(ends.size()))))];
        const SeatPattern pattern = patterns[random.bounded(3)];
        const int free = dao.availableSeatCount(ExamTestDatabase::day(), start, end, pattern);
        int hallTotal = 0;
        for (const HallAvailabilityRow& row : dao.hallAvailability(ExamTestDatabase::day(), start, end, pattern))
            for (const FreeRangeRow& range : row.freeRanges)
                hallTotal += patternSeatCount(pattern, int(range.startSeat), int(range.endSeat));
        ASSERT_EQ(hallTotal, free) << "round " << round;

        const qint64 before = database.rowCount("exams");
        EXPECT_ANY_THROW(
            (void)database.engine().scheduleExam(ExamTestDatabase::booking(start, end, free + 1, pattern)));
        ASSERT_EQ(database.rowCount("exams"), before);
        if (free == 0)
            continue;
        const int students = int(random.bounded(1, free + 1));
        ASSERT_NO_THROW((void)database.engine().scheduleExam(ExamTestDatabase::booking(start, end, students, pattern)))
            << "round " << round << " free " << free << " students " << students;
    }
    const auto clashes = database.db().customSelect(
        "SELECT COUNT(*) AS n FROM seat_allocations a JOIN exams ea ON ea.id = a.exam_id "
        "JOIN seat_allocations b ON b.hall_id = a.hall_id AND b.id < a.id JOIN exams eb ON eb.id = b.exam_id "
        "WHERE ea.exam_date = eb.exam_date AND ea.start_time < eb.end_time AND eb.start_time < ea.end_time "
        "AND a.start_seat <= b.end_seat AND b.start_seat <= a.end_seat "
        "AND (a.pattern = 'all' OR b.pattern = 'all' OR a.pattern = b.pattern)");
    EXPECT_EQ(clashes.front().readInt("n"), 0);
    EXPECT_GT(database.rowCount("exams"), 10);
}
