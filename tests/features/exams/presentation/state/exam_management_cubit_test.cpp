/*
 * Tests ExamManagementCubit, which loads the exams of a date range and filters them by college and
 * by text. Bookings go straight through the repository into one hall of 200 seats, and loadWeek
 * reads days 1 to 7. The loaded state holds allExams, filteredExams, the query and the selected
 * colleges. A delete is expected to reload the period with the same filters. After a failed load,
 * the setters and delete emit nothing. A second fixture makes the folder sync after a delete fail,
 * to show the saved-with-disk-error state.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "features/exams/exam_test_database.h"
#include "features/exams/exam_test_helpers.h"
#include "features/exams/presentation/state/exam_management_cubit.h"
#include "features/exams/state_recorder.h"
#include "support/failing_folder_sync.h"

using namespace Qt::StringLiterals;

namespace {

class ExamManagementCubitTest : public ::testing::Test {
protected:
    ExamManagementCubitTest() { database.addHall(u"a"_s, u"A"_s, 200); }

    QString book(const QString& subject, const QString& start, int daysAhead, const QString& collegeId = u"c1"_s,
                 const QString& program = {})
    {
        // The end is the start plus one hour, so "09:00" gives "10:00" and callers pass only a
        // start.
        const QString end = QTime::fromString(start, u"HH:mm"_s).addSecs(3600).toString(u"HH:mm"_s);
        ScheduleExamRequest request = ExamTestDatabase::request(start, end, 10, SeatPattern::All, daysAhead);
        request.subjectName = subject;
        request.collegeId = collegeId;
        // The program is overwritten only when one is given; otherwise the request keeps what
        // ExamTestDatabase::request set.
        if (!program.isEmpty())
            request.program = program;
        const Result<Exam> exam = database.repository()->scheduleExam(request);
        // EXPECT rather than ASSERT, so a refused booking names its subject and the helper still
        // returns an empty id.
        EXPECT_TRUE(exam) << qPrintable(subject);
        return exam ? exam->id : QString();
    }
    void loadWeek() { cubit().load(ExamTestDatabase::day(1), ExamTestDatabase::day(7)); }
    [[nodiscard]] QStringList shownSubjects() const
    {
        QStringList subjects;
        for (const Exam& exam : std::get<ExamManagementLoaded>(recorder.last()).filteredExams)
            subjects.append(exam.subjectName.text());
        return subjects;
    }
    [[nodiscard]] ExamManagementCubit& cubit() const { return recorder.holder(); }

    ExamTestDatabase database;
    StateRecorder<ExamManagementCubit> recorder{database.get<ExamManagementCubit>()};
};

} // namespace

TEST_F(ExamManagementCubitTest, listsThePeriodByDayThenStartTime)
{
    (void)book(u"late"_s, u"14:00"_s, 1);
    (void)book(u"next day"_s, u"08:00"_s, 2);
    (void)book(u"early"_s, u"09:00"_s, 1);
    (void)book(u"outside"_s, u"09:00"_s, 9);

    loadWeek();

    // The day-9 booking falls outside days 1–7. Ordering by day then start time puts 09:00 before
    // 14:00 on day 1, then day 2.
    EXPECT_EQ(shownSubjects(), (QStringList{u"early"_s, u"late"_s, u"next day"_s}));
    const auto& loaded = std::get<ExamManagementLoaded>(recorder.last());
    EXPECT_EQ(loaded.allExams, loaded.filteredExams);
    // With no filter set, both lists match, the query is empty and no colleges are selected.
    EXPECT_TRUE(loaded.query.isEmpty());
    EXPECT_FALSE(loaded.selectedCollegeIds.has_value());
}

TEST_F(ExamManagementCubitTest, filtersByCollegesAndByTextIgnoringLetterCase)
{
    (void)book(u"Physics"_s, u"09:00"_s, 1, u"c1"_s);
    (void)book(u"رياضيات"_s, u"10:00"_s, 1, u"c2"_s, u"Computer Science"_s);
    (void)book(u"Chemistry"_s, u"11:00"_s, 1, u"c2"_s);
    loadWeek();

    struct Case {
        QString query;
        std::optional<QStringList> colleges;
        QStringList shown;
    };
    // The text is matched without regard to letter case against the subject, the college's name
    // and the program. It is not trimmed, so " phys" matches nothing. An empty college list counts
    // as no filter, so all three exams show. The last case applies both filters together.
    const Case cases[] = {
        {u"PHYS"_s, std::nullopt, {u"Physics"_s}},
        {u"الطب"_s, std::nullopt, {u"رياضيات"_s, u"Chemistry"_s}}, // the college's name
        {u"science"_s, std::nullopt, {u"رياضيات"_s}},              // the program
        {u" phys"_s, std::nullopt, {}},                            // blanks are kept
        {{}, QStringList{u"c1"_s}, {u"Physics"_s}},
        {{}, QStringList{}, {u"Physics"_s, u"رياضيات"_s, u"Chemistry"_s}},
        {u"c"_s, QStringList{u"c2"_s}, {u"رياضيات"_s, u"Chemistry"_s}},
    };
    for (const Case& c : cases) {
        cubit().setCollegeFilter(c.colleges);
        cubit().setQuery(c.query);
        EXPECT_EQ(shownSubjects(), c.shown) << qPrintable(c.query);
        // selectedCollegeIds holds a value only for a non-empty list. Both nullopt and an empty
        // list leave it without one.
        EXPECT_EQ(std::get<ExamManagementLoaded>(recorder.last()).selectedCollegeIds.has_value(),
                  c.colleges && !c.colleges->isEmpty());
    }
}

TEST_F(ExamManagementCubitTest, deletingReloadsThePeriodWithTheSameFilters)
{
    (void)book(u"Physics"_s, u"09:00"_s, 1, u"c1"_s);
    const QString removed = book(u"Physical Chemistry"_s, u"10:00"_s, 1, u"c2"_s);
    (void)book(u"Physiology"_s, u"11:00"_s, 2, u"c2"_s);
    (void)book(u"Biology"_s, u"12:00"_s, 2, u"c2"_s);
    loadWeek();
    cubit().setCollegeFilter(QStringList{u"c1"_s, u"c2"_s});
    cubit().setQuery(u"phys"_s);
    recorder.clear();

    // Worked: with "Physical Chemistry" gone, "phys" over c1 and c2 matches Physics and Physiology
    // but not Biology. allExams keeps all three that remain in the week.
    cubit().deleteExam(removed, userOf(UserRole::Admin));

    // The first state after the call is the deleting state, before the reload.
    EXPECT_TRUE(std::holds_alternative<ExamManagementDeleting>(recorder.states().front()));
    EXPECT_EQ(shownSubjects(), (QStringList{u"Physics"_s, u"Physiology"_s}));
    const auto& loaded = std::get<ExamManagementLoaded>(recorder.last());
    EXPECT_EQ(loaded.query, u"phys"_s);
    EXPECT_EQ(loaded.selectedCollegeIds, (QStringList{u"c1"_s, u"c2"_s}));
    EXPECT_EQ(loaded.allExams.size(), 3);
}

TEST_F(ExamManagementCubitTest, aFailedLoadShowsTheErrorAndTheSettersThenDoNothing)
{
    // Renaming the exams table makes loadWeek fail through the real query path.
    database.db().customStatement(u"ALTER TABLE exams RENAME TO exams_gone"_s);

    loadWeek();
    recorder.clear();
    cubit().setQuery(u"x"_s);
    cubit().setCollegeFilter(QStringList{u"c1"_s});
    cubit().deleteExam(u"e"_s, userOf(UserRole::Admin));

    EXPECT_TRUE(std::holds_alternative<ExamManagementError>(recorder.last()));
    // The empty list shows that setQuery, setCollegeFilter and deleteExam each emitted nothing
    // after the failed load.
    EXPECT_TRUE(recorder.states().empty());
}

namespace {

// Over a database whose folder sync after a journal's deletion can be made to fail.
class ExamManagementCubitFolderSyncTest : public FolderSyncFirst, public ExamManagementCubitTest {};

} // namespace

// A delete stored though the disk reported an error after it is told as saved and the period read
// back without the exam, so nothing invites deleting it again.
TEST_F(ExamManagementCubitFolderSyncTest, aDeleteStoredDespiteTheDisksErrorIsToldAsSavedAndReadBack)
{
    (void)book(u"Physics"_s, u"09:00"_s, 1);
    const QString removed = book(u"Chemistry"_s, u"10:00"_s, 1);
    loadWeek();
    recorder.clear();
    // Only the folder sync that follows the delete fails; the delete itself is stored.
    folderSync.failNext();

    cubit().deleteExam(removed, userOf(UserRole::Admin));

    EXPECT_TRUE(folderSync.failed());
    // The saved-with-disk-error state need not be last, since the reload follows it, so the whole
    // list is searched.
    const auto saved = std::ranges::find_if(recorder.states(), [](const ExamManagementState& state) {
        return std::holds_alternative<ChangeSavedWithDiskError>(state);
    });
    ASSERT_NE(saved, recorder.states().end());
    EXPECT_TRUE(std::get<ChangeSavedWithDiskError>(*saved).message.startsWith(u"تم الحفظ، لكن القرص"_s));
    EXPECT_EQ(shownSubjects(), QStringList{u"Physics"_s});
    // The removed exam's seat allocations are gone as well, so nothing of it is left to delete
    // again.
    EXPECT_EQ(database.db()
                  .customSelect(u"SELECT COUNT(*) FROM seat_allocations WHERE exam_id = ?"_s, {removed})
                  .front()
                  .value(0)
                  .toLongLong(),
              0);
}
