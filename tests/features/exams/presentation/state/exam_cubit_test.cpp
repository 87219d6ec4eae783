/*
 * Tests ExamCubit over hall a with 30 seats and hall b with 20, recording every state it emits. It
 * covers loading colleges, automatic checks that compare free with required seats, manual checks
 * that list the free ranges of each hall, and bookings with their failures. After a booking made
 * elsewhere, the cubit is expected to repeat its last check in the same mode with the same
 * required seats. It must not repeat for a change it has already read, or for the commit of its
 * own booking. Once closed, the cubit must emit nothing more.
 */
#include <gtest/gtest.h>

#include "features/exams/exam_test_database.h"
#include "features/exams/exam_test_helpers.h"
#include "features/exams/presentation/state/exam_cubit.h"
#include "features/exams/state_recorder.h"

using namespace Qt::StringLiterals;

namespace {

class ExamCubitTest : public ::testing::Test {
protected:
    ExamCubitTest()
    {
        database.addHall(u"a"_s, u"A"_s, 30, 1);
        database.addHall(u"b"_s, u"B"_s, 20, 2);
        recorder.settle();
        // Settling then clearing drops the start events of the cubit's change service, so each
        // test counts only its own states.
        recorder.clear();
    }

    // A booking of tomorrow for college c1 by the signed-in user.
    [[nodiscard]] static ScheduleExamParams params(const QString& start, const QString& end, int students,
                                                   User user = userOf(UserRole::ExamOfficer))
    {
        ScheduleExamParams params;
        // Only the BookingFields<QDateTime> base of the params is overwritten, with the shared
        // booking placed on day(). The user is then set on its own.
        static_cast<BookingFields<QDateTime>&>(params) =
            ExamTestDatabase::booking(start, end, students).onDay(ExamTestDatabase::day());
        params.user = std::move(user);
        return params;
    }
    void bookElsewhere(int students) const
    {
        // ASSERT inside a void helper only returns from the helper; the calling test goes on.
        ASSERT_TRUE(database.repository()->scheduleExam(ExamTestDatabase::request(u"09:00"_s, u"11:00"_s, students)));
    }
    [[nodiscard]] ExamCubit& cubit() const { return recorder.holder(); }

    ExamTestDatabase database;
    StateRecorder<ExamCubit> recorder{database.get<ExamCubit>()};
};

} // namespace

TEST_F(ExamCubitTest, theStartEventsOfItsChangeServiceCheckNothingBeforeAFirstCheck)
{
    // last() still reports ExamInitial while nothing has been recorded, so it reads the cubit's
    // current state.
    EXPECT_TRUE(std::holds_alternative<ExamInitial>(recorder.last()));
    EXPECT_TRUE(recorder.states().empty());
}

TEST_F(ExamCubitTest, loadsTheCollegesByName)
{
    cubit().loadInitialData();

    ASSERT_EQ(recorder.states().size(), 2u);
    // Loading carries a message, then the loaded state lists both colleges ordered by name.
    EXPECT_EQ(std::get<ExamInitialDataLoading>(recorder.states()[0]).message, u"جاري تحميل بيانات الكليات..."_s);
    const auto& loaded = std::get<ExamInitialDataLoaded>(recorder.states()[1]);
    ASSERT_EQ(loaded.colleges.size(), 2u);
    EXPECT_EQ(loaded.colleges[0].name.text(), u"الطب"_s);
    EXPECT_EQ(loaded.colleges[1].name.text(), u"الهندسة"_s);
}

TEST_F(ExamCubitTest, collegesThatCannotBeReadGiveTheInitialDataFailure)
{
    // Renaming the table makes the college read fail through the real query path.
    database.db().customStatement(u"ALTER TABLE colleges RENAME TO colleges_gone"_s);

    cubit().loadInitialData();

    EXPECT_TRUE(std::holds_alternative<ExamInitialDataFailure>(recorder.last()));
}

TEST_F(ExamCubitTest, automaticCheckComparesTheFreeSeatsWithTheRequiredOnes)
{
    bookElsewhere(10);
    recorder.settle();

    // Worked: the two halls seat 30 + 20 = 50. The outside booking of 10 students from 09:00 to
    // 11:00 overlaps 10:00–12:00, so 40 seats are free against the 45 required.
    cubit().checkSeatAvailability(ExamTestDatabase::day(), u"10:00"_s, u"12:00"_s, SeatPattern::All, 45);

    ASSERT_EQ(recorder.states().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<SeatCheckInProgress>(recorder.states()[0]));
    EXPECT_EQ(std::get<SeatCountChecked>(recorder.states()[1]), (SeatCountChecked{40, 45}));
}

TEST_F(ExamCubitTest, aCheckWithoutAStudentCountRequiresNoSeats)
{
    cubit().checkSeatAvailability(ExamTestDatabase::day(), u"10:00"_s, u"12:00"_s, SeatPattern::Odd);

    // Worked: odd seats of 1..30 are 15 and odd seats of 1..20 are 10, so 25 are free. With no
    // count, 0 seats are required.
    EXPECT_EQ(std::get<SeatCountChecked>(recorder.last()), (SeatCountChecked{25, 0}));
}

TEST_F(ExamCubitTest, aSlotOutsideTheWorkingHoursFailsTheCheck)
{
    // 07:00 falls outside the working hours, so the check ends in ExamFailure rather than in a
    // seat count.
    cubit().checkSeatAvailability(ExamTestDatabase::day(), u"07:00"_s, u"09:00"_s, SeatPattern::All, 10);

    ASSERT_TRUE(std::holds_alternative<ExamFailure>(recorder.last()));
    EXPECT_EQ(std::get<ExamFailure>(recorder.last()).failure.code(), u"outside_working_hours"_s);
}

TEST_F(ExamCubitTest, manualCheckListsTheFreeRangesOfEveryHall)
{
    bookElsewhere(10);
    recorder.settle();

    cubit().getDetailedSeatAvailability(ExamTestDatabase::day(), u"10:00"_s, u"12:00"_s, SeatPattern::All);

    const auto& halls = std::get<HallAvailabilityLoaded>(recorder.last()).halls;
    ASSERT_EQ(halls.size(), 2);
    EXPECT_EQ(halls[0].hallId, u"a"_s);
    // The 10 booked students took seats 1–10 of hall a, leaving 11–30 free. Hall b is untouched,
    // with 20 free.
    EXPECT_EQ(halls[0].freeRanges, (QList<FreeSeatRange>{{11, 30, SeatPattern::All}}));
    EXPECT_EQ(halls[1].totalFreeSeats(), 20);
}

TEST_F(ExamCubitTest, aChangeElsewhereRepeatsTheLastCheckInItsModeWithTheSameRequiredSeats)
{
    struct Case {
        const char* name;
        std::function<void(ExamCubit&)> check;
        std::function<bool(const ExamState&)> showsTheBooking;
    };
    const Case cases[] = {
        {"automatic",
         [](ExamCubit& cubit) {
             cubit.checkSeatAvailability(ExamTestDatabase::day(), u"10:00"_s, u"12:00"_s, SeatPattern::All, 12);
         },
         [](const ExamState& state) {
             return std::get<SeatCountChecked>(state) == SeatCountChecked{40, 12};
         }},
        {"manual",
         [](ExamCubit& cubit) {
             cubit.getDetailedSeatAvailability(ExamTestDatabase::day(), u"10:00"_s, u"12:00"_s, SeatPattern::All);
         },
         [](const ExamState& state) {
             return std::get<HallAvailabilityLoaded>(state).halls[0].freeRanges.front().startSeat == 11;
         }},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh database and cubit, so the first case's booking cannot count
        // against the second.
        ExamTestDatabase fresh;
        fresh.addHall(u"a"_s, u"A"_s, 30, 1);
        fresh.addHall(u"b"_s, u"B"_s, 20, 2);
        StateRecorder<ExamCubit> watched(fresh.get<ExamCubit>());
        watched.settle();
        c.check(watched.holder());

        ASSERT_TRUE(fresh.repository()->scheduleExam(ExamTestDatabase::request(u"09:00"_s, u"11:00"_s, 10)));
        // Clearing before settling keeps only what the outside booking caused.
        watched.clear();
        watched.settle();

        EXPECT_TRUE(watched.saw<SeatCheckInProgress>()) << c.name;
        EXPECT_TRUE(c.showsTheBooking(watched.last())) << c.name;
    }
}

TEST_F(ExamCubitTest, aCheckAfterAChangeReadsItAndIsNotRepeatedForIt)
{
    bookElsewhere(10);
    // The check runs after the booking without settling first, so it already reads the booking.
    // The later settle must add no repeat.
    cubit().checkSeatAvailability(ExamTestDatabase::day(), u"10:00"_s, u"12:00"_s, SeatPattern::All, 12);
    recorder.clear();

    recorder.settle();

    EXPECT_TRUE(recorder.states().empty());
    EXPECT_EQ(std::get<SeatCountChecked>(recorder.last()), (SeatCountChecked{40, 12}));
}

TEST_F(ExamCubitTest, aStoredBookingRepeatsTheLastCheckWithinItsCallAndNotAgainForItsCommit)
{
    cubit().checkSeatAvailability(ExamTestDatabase::day(), u"09:00"_s, u"11:00"_s, SeatPattern::All, 12);
    recorder.clear();

    // Worked: booking 40 of the 50 seats leaves 10 free, compared with the remembered 12 required.
    // The four states are the submitting one, ExamScheduled, then the repeated check's two states.
    // The settle after adds none for the commit.
    cubit().scheduleExam(params(u"09:00"_s, u"11:00"_s, 40));

    ASSERT_EQ(recorder.states().size(), 4u);
    EXPECT_TRUE(std::holds_alternative<ExamScheduled>(recorder.states()[1]));
    EXPECT_TRUE(std::holds_alternative<SeatCheckInProgress>(recorder.states()[2]));
    EXPECT_EQ(std::get<SeatCountChecked>(recorder.last()), (SeatCountChecked{10, 12}));
    recorder.settle();
    EXPECT_EQ(recorder.states().size(), 4u);
}

TEST_F(ExamCubitTest, booksAValidExamThroughTheSubmittingState)
{
    cubit().scheduleExam(params(u"09:00"_s, u"11:00"_s, 40));

    ASSERT_EQ(recorder.states().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<ExamSubmitting>(recorder.states()[0]));
    const Exam& exam = std::get<ExamScheduled>(recorder.states()[1]).exam;
    EXPECT_FALSE(exam.id.isEmpty());
    // 40 students exceed hall a's 30 seats, so they spread over both halls and give two
    // allocations.
    EXPECT_EQ(exam.seatAllocations.size(), 2);
    EXPECT_EQ(database.rowCount(u"exams"_s), 1);
}

TEST_F(ExamCubitTest, refusedBookingsStoreNothingAndDraftFailuresSkipTheSubmittingState)
{
    struct Case {
        const char* name;
        ScheduleExamParams params;
        QString code;
        bool submitted;
    };
    ScheduleExamParams noSubject = params(u"09:00"_s, u"11:00"_s, 10);
    // Only the chosen subject is cleared, as if the user typed a subject but did not pick it.
    noSubject.subjectName.clear();
    // submitted says whether the failure came after ExamSubmitting. The draft failures, the
    // working hours and the missing subject, come before it, while 51 students over 50 seats and
    // the other college's representative are refused after it. An empty code only checks that the
    // case fails.
    const Case cases[] = {
        {"before the working hours", params(u"07:30"_s, u"09:30"_s, 10), u"outside_working_hours"_s, false},
        {"subject typed but not chosen", noSubject, {}, false},
        {"too few seats", params(u"09:00"_s, u"11:00"_s, 51), u"seats_not_available"_s, true},
        {"another college's representative", params(u"09:00"_s, u"11:00"_s, 10, userOf(UserRole::CollegeRep, u"c2"_s)),
         u"unauthorized_college_access"_s, true},
    };
    for (const Case& c : cases) {
        recorder.clear();
        cubit().scheduleExam(c.params);

        ASSERT_TRUE(std::holds_alternative<ExamFailure>(recorder.last())) << c.name;
        if (!c.code.isEmpty()) {
            EXPECT_EQ(std::get<ExamFailure>(recorder.last()).failure.code(), c.code) << c.name;
        }
        EXPECT_EQ(recorder.saw<ExamSubmitting>(), c.submitted) << c.name;
        EXPECT_EQ(database.rowCount(u"exams"_s), 0) << c.name;
        // An equal failure state would be dropped: move on so the next case is seen.
        cubit().checkSeatAvailability(ExamTestDatabase::day(), u"09:00"_s, u"11:00"_s, SeatPattern::All);
    }
}

TEST_F(ExamCubitTest, aRepresentativeBooksForTheOwnCollege)
{
    cubit().scheduleExam(params(u"09:00"_s, u"11:00"_s, 10, userOf(UserRole::CollegeRep, u"c1"_s)));

    EXPECT_TRUE(std::holds_alternative<ExamScheduled>(recorder.last()));
}

TEST_F(ExamCubitTest, aClosedHolderEmitsNothingMore)
{
    cubit().checkSeatAvailability(ExamTestDatabase::day(), u"10:00"_s, u"12:00"_s, SeatPattern::All, 5);
    cubit().close();
    recorder.clear();

    bookElsewhere(10);
    recorder.settle();
    // Neither the outside booking nor loadInitialData may produce a state once the cubit is
    // closed.
    cubit().loadInitialData();

    EXPECT_TRUE(recorder.states().empty());
}
