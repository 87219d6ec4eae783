/*
 * Drives the scheduling engine end to end over a test database holding two halls of 30 and 50
 * seats, and checks the exam and seat_allocations rows that each booking stores. Every test books
 * through book(), which forwards to the engine's scheduleExam, and reads the stored ranges back
 * through storedRanges. Refused and failing bookings must leave both tables empty. A seeded random
 * run checks the DAO's free-seat figures against what the engine then seats.
 */
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "core/exceptions.h"
#include "database/exams_dao.h"
#include "exam_test_database.h"
#include "exam_test_helpers.h"

using namespace Qt::StringLiterals;

namespace {

// One stored allocation row; the defaulted equality and PrintTo let EXPECT_EQ compare whole
// vectors and print readable mismatches.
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

// Reads an exam's allocation rows ordered by id, so the result follows the order the engine
// inserted them; an unknown exam id gives an empty vector.
std::vector<StoredRange> storedRanges(LocalDatabase& db, const QString& examId)
{
    std::vector<StoredRange> ranges;
    for (const QueryRow& row : db.customSelect(
             u"SELECT hall_id, start_seat, end_seat, pattern FROM seat_allocations WHERE exam_id = ? ORDER BY id"_s,
             {examId}))
        ranges.push_back({row.readString(u"hall_id"_s), row.readInt(u"start_seat"_s), row.readInt(u"end_seat"_s),
                          row.readString(u"pattern"_s)});
    return ranges;
}

class SeatAllocationEngineTest : public ::testing::Test {
protected:
    SeatAllocationEngineTest()
    {
        // Hall a has 30 seats and hall b 50, so a slot with no bookings has 80 free seats; the
        // refused-capacity case below relies on that total.
        database.addHall(u"a"_s, u"A"_s, 30, 1);
        database.addHall(u"b"_s, u"B"_s, 50, 2);
    }

    [[nodiscard]] QString book(const ScheduleExamRequestModel& request) const
    {
        return database.engine().scheduleExam(request);
    }
    // Used after refused bookings: neither table may hold a row, so a refusal must throw before
    // anything is inserted.
    void expectNothingWritten() const
    {
        EXPECT_EQ(database.rowCount(u"exams"_s), 0);
        EXPECT_EQ(database.rowCount(u"seat_allocations"_s), 0);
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
    // 40 students exceed hall a's 30 seats, so they land whole in hall b. 70 fill b's 50 and put
    // the remaining 20 in a, and a's row is stored first.
    const Case cases[] = {
        {40, {{u"b"_s, 1, 40, u"all"_s}}},
        {70, {{u"a"_s, 1, 20, u"all"_s}, {u"b"_s, 1, 50, u"all"_s}}},
    };
    // Each case books on its own later day, so the first case's seats are not held during the
    // second.
    int daysAhead = 1;
    for (const Case& c : cases) {
        const QString examId =
            book(ExamTestDatabase::booking(u"09:00"_s, u"11:00"_s, c.students, SeatPattern::All, daysAhead++));
        EXPECT_EQ(storedRanges(database.db(), examId), c.ranges) << c.students;
    }
}

TEST_F(SeatAllocationEngineTest, storesTheExamRowAsRequested)
{
    ScheduleExamRequestModel request = ExamTestDatabase::booking(u"09:00"_s, u"11:00"_s, 10, SeatPattern::Odd);
    request.extraSeats = 2;
    request.program = u"هندسة مدنية"_s;
    // With 10 students and 2 extra seats the engine needs 12 odd seats, and the odd seats 1, 3,
    // ..., 23 are exactly 12, so hall a gets 1-23.
    const QString examId = book(request);
    const auto details = database.db().examsDao().examWithDetails(examId);
    ASSERT_TRUE(details);
    EXPECT_EQ(details->exam.examDate, ExamTestDatabase::day());
    EXPECT_EQ(details->exam.extraSeats, 2);
    // An odd pattern is stored in seatingMode as odd_even.
    EXPECT_EQ(details->exam.seatingMode, u"odd_even"_s);
    EXPECT_EQ(details->exam.program, u"هندسة مدنية"_s);
    EXPECT_EQ(details->exam.facultyYear, std::nullopt);
    EXPECT_EQ(storedRanges(database.db(), examId), (std::vector<StoredRange>{{u"a"_s, 1, 23, u"odd"_s}}));
}

TEST_F(SeatAllocationEngineTest, oddAndEvenExamsShareTheSameSeatsWhileAllDoesNot)
{
    (void)book(ExamTestDatabase::booking(u"09:00"_s, u"11:00"_s, 15, SeatPattern::Odd));
    // The odd exam holds a 1-29. The even exam overlaps it in time, yet odd and even do not
    // compete, so it takes hall a's 15 even seats, 2-30.
    const QString even = book(ExamTestDatabase::booking(u"10:00"_s, u"12:00"_s, 15, SeatPattern::Even));
    EXPECT_EQ(storedRanges(database.db(), even), (std::vector<StoredRange>{{u"a"_s, 2, 30, u"even"_s}}));
    // An all-pattern exam competes with both, and hall a is taken during that hour, so its 5
    // students go to hall b.
    const QString all = book(ExamTestDatabase::booking(u"10:30"_s, u"11:30"_s, 5, SeatPattern::All));
    EXPECT_EQ(storedRanges(database.db(), all), (std::vector<StoredRange>{{u"b"_s, 1, 5, u"all"_s}}));
    // Starting exactly when the even exam ends counts as no overlap, and the stored pattern here
    // is all, so all 30 seats of hall a are free again.
    const QString touching = book(ExamTestDatabase::booking(u"12:00"_s, u"13:00"_s, 30));
    EXPECT_EQ(storedRanges(database.db(), touching), (std::vector<StoredRange>{{u"a"_s, 1, 30, u"all"_s}}));
}

TEST_F(SeatAllocationEngineTest, refusedRequestsWriteNothing)
{
    // The manual row 1-31 runs past hall a's 30 seats.
    ScheduleExamRequestModel manual = ExamTestDatabase::booking(u"09:00"_s, u"11:00"_s, 10);
    manual.allocationMode = AllocationMode::Manual;
    manual.manualAllocations = QList<ManualAllocation>{{u"a"_s, 1, 31, std::nullopt}};
    ScheduleExamRequestModel noSubject = ExamTestDatabase::booking(u"09:00"_s, u"11:00"_s, 10);
    noSubject.subjectName.clear();
    ScheduleExamRequestModel negativeExtra = ExamTestDatabase::booking(u"09:00"_s, u"11:00"_s, 10);
    negativeExtra.extraSeats = -10;
    struct Case {
        ScheduleExamRequestModel request;
        QString message;
    };
    // 90 students exceed the 80 seats of both halls, and the message carries both numbers. Zero
    // students and a cleared subject share one required-fields message.
    const Case cases[] = {
        {ExamTestDatabase::booking(u"09:00"_s, u"11:00"_s, 90),
         u"عدد المقاعد المتاحة غير كافي. المطلوب: 90، المتاح: 80"_s},
        {ExamTestDatabase::booking(u"09:00"_s, u"11:00"_s, 0), u"الحقول المطلوبة غير مكتملة لجدولة الامتحان"_s},
        {noSubject, u"الحقول المطلوبة غير مكتملة لجدولة الامتحان"_s},
        {negativeExtra, u"عدد المقاعد الإضافية لا يمكن أن يكون سالباً"_s},
        {ExamTestDatabase::booking(u"11:00"_s, u"09:00"_s, 10), u"وقت نهاية الامتحان يجب أن يكون بعد وقت البدء"_s},
        {manual, u"القاعة A تحتوي فقط على 30 مقعداً. الحجز المختار 31 خارج الحدود"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageOf<ValidationException>([&] { (void)book(c.request); }), c.message);

    // An impossible calendar date throws std::invalid_argument rather than ValidationException,
    // and it too must write nothing.
    ScheduleExamRequestModel badDay = ExamTestDatabase::booking(u"09:00"_s, u"11:00"_s, 10);
    badDay.examDate = u"2026-02-30"_s;
    EXPECT_THROW((void)book(badDay), std::invalid_argument);
    expectNothingWritten();
}

TEST_F(SeatAllocationEngineTest, manualRowsClashingWithABookedExamAreAConflict)
{
    (void)book(ExamTestDatabase::booking(u"09:00"_s, u"11:00"_s, 10));
    ScheduleExamRequestModel manual = ExamTestDatabase::booking(u"10:00"_s, u"12:00"_s, 5);
    manual.allocationMode = AllocationMode::Manual;
    // The b row is valid, but the a row 8-12 overlaps the held 1-10 during the shared hour
    // 10:00-11:00. The exam count staying at 1 shows that the valid row was not written either.
    manual.manualAllocations = QList<ManualAllocation>{{u"b"_s, 1, 5, std::nullopt}, {u"a"_s, 8, 12, std::nullopt}};
    EXPECT_EQ(messageOf<ConflictException>([&] { (void)book(manual); }),
              u"المقاعد 8-12 في القاعة A تتداخل مع حجز مسبق (1-10)"_s);
    EXPECT_EQ(database.rowCount(u"exams"_s), 1);
}

TEST_F(SeatAllocationEngineTest, aFailureAfterTheExamRowRollsEverythingBack)
{
    // The trigger aborts every insert into seat_allocations, so the failure comes after the exam
    // row and the new exam type have been inserted.
    database.db().customStatement(u"CREATE TRIGGER refuse_allocations BEFORE INSERT ON seat_allocations "
                                  u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    const qint64 examTypes = database.rowCount(u"exam_types"_s);
    int announcements = 0;
    // Counts change announcements; a rolled-back booking must emit none.
    QObject::connect(&database.handle()->hub(), &TableChangeHub::tablesChanged, [&] { ++announcements; });
    ScheduleExamRequestModel request = ExamTestDatabase::booking(u"09:00"_s, u"11:00"_s, 10);
    request.newExamTypeName = u"شفوي"_s;
    EXPECT_ANY_THROW((void)book(request));
    expectNothingWritten();
    EXPECT_EQ(database.rowCount(u"exam_types"_s), examTypes) << "the booking's new exam type goes with it";
    EXPECT_EQ(announcements, 0);
}

TEST_F(SeatAllocationEngineTest, aNewExamTypeNameIsStoredOnceAndNamedByItsBookings)
{
    const qint64 examTypes = database.rowCount(u"exam_types"_s);
    // Returns the id and name of the exam type an exam points at; front() assumes the exam exists.
    const auto typeOf = [&](const QString& examId) {
        return database.db()
            .customSelect(u"SELECT t.id, t.name FROM exams e JOIN exam_types t ON t.id = e.exam_type_id "
                          u"WHERE e.id = ?"_s,
                          {examId})
            .front();
    };
    ScheduleExamRequestModel request = ExamTestDatabase::booking(u"09:00"_s, u"11:00"_s, 10);
    request.newExamTypeName = u"شفوي"_s;
    const QueryRow first = typeOf(book(request));
    EXPECT_EQ(first.readString(u"name"_s), u"شفوي"_s);

    // Moves the second booking out of the first one's hours so it is accepted; the same type name
    // must reuse the row already stored rather than add another.
    request.startTime = u"12:00"_s;
    request.endTime = u"13:00"_s;
    const QueryRow second = typeOf(book(request));
    EXPECT_EQ(second.readString(u"id"_s), first.readString(u"id"_s));
    EXPECT_EQ(database.rowCount(u"exam_types"_s), examTypes + 1);
}

TEST(SeatAllocationEngine, needsHalls)
{
    // A database with no halls makes the engine throw ServerException rather than a validation
    // error.
    ExamTestDatabase database;
    EXPECT_EQ(messageOf<ServerException>(
                  [&] { (void)database.engine().scheduleExam(ExamTestDatabase::booking(u"09:00"_s, u"11:00"_s, 10)); }),
              u"لم يتم تعريف أي قاعات في النظام بعد"_s);
}

// Random bookings against random halls: the free-seat count is always exactly what the engine can
// seat, and no two overlapping exams ever hold the same competing seat.
TEST(SeatAllocationEngine, freeSeatCountAlwaysMatchesWhatTheEngineSeats)
{
    ExamTestDatabase database;
    // A fixed seed keeps every round reproducible; halls get 5 to 39 seats.
    QRandomGenerator random(20261216);
    for (int hall = 0; hall < 4; ++hall)
        database.addHall(u"h"_s + QString::number(hall), u"H"_s + QString::number(hall), random.bounded(5, 40),
                         random.bounded(3));
    ExamsDao& dao = database.db().examsDao();
    const QStringList starts{u"09:00"_s, u"09:30"_s, u"10:00"_s, u"11:00"_s};
    const QStringList ends{u"10:00"_s, u"11:00"_s, u"11:30"_s, u"12:00"_s};
    const SeatPattern patterns[] = {SeatPattern::All, SeatPattern::Odd, SeatPattern::Even};
    for (int round = 0; round < 60; ++round) {
        const int slot = random.bounded(int(starts.size()));
        const QString start = starts[slot];
        // The end index is never below the start index, and each listed end is later than the
        // start at the same index, so every slot ends after it starts.
        const QString end = ends[std::max(slot, int(random.bounded(int(ends.size()))))];
        const SeatPattern pattern = patterns[random.bounded(3)];
        const int free = dao.availableSeatCount(ExamTestDatabase::day(), start, end, pattern);
        int hallTotal = 0;
        // The per-hall free ranges, counted by the same pattern rule, must add up to the DAO's
        // total.
        for (const HallAvailabilityRow& row : dao.hallAvailability(ExamTestDatabase::day(), start, end, pattern))
            for (const FreeRangeRow& range : row.freeRanges)
                hallTotal += patternSeatCount(pattern, int(range.startSeat), int(range.endSeat));
        ASSERT_EQ(hallTotal, free) << "round " << round;

        const qint64 before = database.rowCount(u"exams"_s);
        // One student beyond the free count must be refused and leave the exam count unchanged.
        EXPECT_ANY_THROW(
            (void)database.engine().scheduleExam(ExamTestDatabase::booking(start, end, free + 1, pattern)));
        ASSERT_EQ(database.rowCount(u"exams"_s), before);
        if (free == 0)
            continue;
        // Books between 1 and free students, which must always succeed.
        const int students = int(random.bounded(1, free + 1));
        ASSERT_NO_THROW((void)database.engine().scheduleExam(ExamTestDatabase::booking(start, end, students, pattern)))
            << "round " << round << " free " << free << " students " << students;
    }
    // Counts pairs of allocation rows in one hall on one date with overlapping times, overlapping
    // seat ranges and competing patterns; b.id < a.id counts each pair once.
    const auto clashes = database.db().customSelect(
        u"SELECT COUNT(*) AS n FROM seat_allocations a JOIN exams ea ON ea.id = a.exam_id "
        u"JOIN seat_allocations b ON b.hall_id = a.hall_id AND b.id < a.id JOIN exams eb ON eb.id = b.exam_id "
        u"WHERE ea.exam_date = eb.exam_date AND ea.start_time < eb.end_time AND eb.start_time < ea.end_time "
        u"AND a.start_seat <= b.end_seat AND b.start_seat <= a.end_seat "
        u"AND (a.pattern = 'all' OR b.pattern = 'all' OR a.pattern = b.pattern)"_s);
    EXPECT_EQ(clashes.front().readInt(u"n"_s), 0);
    // Makes sure enough rounds actually booked for the clash check to mean something.
    EXPECT_GT(database.rowCount(u"exams"_s), 10);
}
