/*
 * Drives DailyExamsCubit over an ExamTestDatabase with one hall of 100 seats and records its
 * states with a StateRecorder. Bookings go straight through the repository and not through the
 * cubit. The tests can therefore check that an outside change reloads the selected day only after
 * loadDay has picked one, and only while the cubit is open. After each outside booking the tests
 * call recorder.settle() before reading states.
 */
#include <gtest/gtest.h>

#include "features/exams/exam_test_database.h"
#include "features/exams/exam_test_helpers.h"
#include "features/exams/presentation/state/daily_exams_cubit.h"
#include "features/exams/state_recorder.h"

using namespace Qt::StringLiterals;

namespace {

class DailyExamsCubitTest : public ::testing::Test {
protected:
    DailyExamsCubitTest()
    {
        database.addHall(u"a"_s, u"A"_s, 100);
        // Settling here drops what the setup produced, so the first test can expect an empty state
        // list.
        recorder.settle();
    }

    // Returns the new exam's id, or an empty string if the repository refuses. Each booking is for
    // 10 students in every seat, one day ahead by default. Callers either discard the id with
    // (void) or keep it for a later delete.
    [[nodiscard]] QString book(const QString& start, const QString& end, int daysAhead = 1) const
    {
        const Result<Exam> exam =
            database.repository()->scheduleExam(ExamTestDatabase::request(start, end, 10, SeatPattern::All, daysAhead));
        return exam ? exam->id : QString();
    }
    [[nodiscard]] QStringList shownStarts() const
    {
        QStringList starts;
        // std::get throws if the last state is not DailyExamsLoaded, so a wrong state fails the
        // test instead of giving a list.
        for (const Exam& exam : std::get<DailyExamsLoaded>(recorder.last()).exams)
            starts.append(exam.startTime.toString());
        return starts;
    }
    [[nodiscard]] DailyExamsCubit& cubit() const { return recorder.holder(); }

    ExamTestDatabase database;
    // Members initialise in declaration order, so database exists before the recorder takes a
    // cubit from it.
    StateRecorder<DailyExamsCubit> recorder{database.get<DailyExamsCubit>()};
};

} // namespace

TEST_F(DailyExamsCubitTest, changesBeforeAFirstLoadReloadNothing)
{
    (void)book(u"09:00"_s, u"10:00"_s);
    recorder.settle();

    EXPECT_TRUE(recorder.states().empty());
    // With no day loaded, the outside booking emits nothing and leaves no selection.
    EXPECT_FALSE(cubit().selectedDay().has_value());
}

TEST_F(DailyExamsCubitTest, loadsTheExamsOfTheDayOnly)
{
    (void)book(u"12:00"_s, u"13:00"_s);
    (void)book(u"09:00"_s, u"10:00"_s);
    (void)book(u"09:00"_s, u"10:00"_s, 2);

    cubit().loadDay(ExamTestDatabase::day());

    // Two states, loading then loaded. Only the two day-one bookings show; the booking two days
    // ahead is left out.
    ASSERT_EQ(recorder.states().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<DailyExamsLoading>(recorder.states()[0]));
    EXPECT_EQ(shownStarts().size(), 2);
}

TEST_F(DailyExamsCubitTest, aBookingElsewhereReloadsTheSelectedDay)
{
    cubit().loadDay(ExamTestDatabase::day());
    EXPECT_TRUE(shownStarts().isEmpty());

    (void)book(u"09:00"_s, u"10:00"_s);
    recorder.settle();

    EXPECT_EQ(shownStarts(), QStringList{u"09:00"_s});
}

TEST_F(DailyExamsCubitTest, deletingReloadsTheExamsDayAndARefusedDeleteShowsTheFailure)
{
    const QString kept = book(u"09:00"_s, u"10:00"_s);
    const QString removed = book(u"11:00"_s, u"12:00"_s);
    // Selecting day 2 first shows that the delete moves the selection to the deleted exam's own
    // day.
    cubit().loadDay(ExamTestDatabase::day(2));

    cubit().deleteExam(removed, ExamTestDatabase::day(), userOf(UserRole::ExamOfficer));

    EXPECT_EQ(shownStarts(), QStringList{u"09:00"_s});
    EXPECT_EQ(cubit().selectedDay(), ExamTestDatabase::day());

    // A schedule monitor's delete is refused. The cubit shows the permission_error failure and the
    // kept exam's row stays, so one row remains.
    cubit().deleteExam(kept, ExamTestDatabase::day(), userOf(UserRole::ScheduleMonitor));

    ASSERT_TRUE(std::holds_alternative<DailyExamsError>(recorder.last()));
    EXPECT_EQ(std::get<DailyExamsError>(recorder.last()).failure.code(), u"permission_error"_s);
    EXPECT_EQ(database.rowCount(u"exams"_s), 1);
}

TEST_F(DailyExamsCubitTest, aClosedHolderNoLongerReloads)
{
    cubit().loadDay(ExamTestDatabase::day());
    cubit().close();
    // Clearing after close means anything recorded later came after closing.
    recorder.clear();

    (void)book(u"09:00"_s, u"10:00"_s);
    recorder.settle();

    EXPECT_TRUE(recorder.states().empty());
}
