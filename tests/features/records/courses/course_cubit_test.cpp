/*
 * Exercises CourseCubit through the states it emits. StateLog records a copy of the state at each
 * stateChanged, kindOf names each CourseState alternative, and last<T> finds the newest state of
 * one kind. The fixture seeds college c1 with three courses spread over programs P1 and P2 and
 * levels L1 and L2, plus a college with no courses. The tests cover the loaders' skip rules,
 * refresh, reset, the writes and their failures, file review, and a closed holder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "features/records/colleges/domain/college.h"

#include "features/records/courses/course_test_fixture.h"
#include "support/captured_log.h"

using namespace Qt::StringLiterals;

namespace {

QString kindOf(const CourseState& state)
{
    // Names are indexed by the variant's index, so their order must match the order of
    // CourseState's alternatives. The static_assert catches a change in the number of
    // alternatives, but not a change in their order.
    static const char* const names[] = {"Initial",        "Loading", "Loaded",  "Error",    "Saving",
                                        "Added",          "Updated", "Deleted", "Imported", "SavedWithDiskError",
                                        "OperationFailed"};
    static_assert(std::size(names) == std::variant_size_v<CourseState>);
    return QString::fromLatin1(names[state.index()]);
}

// Every state the holder emits, in order.
class StateLog {
public:
    explicit StateLog(CourseCubit& cubit) : m_cubit(cubit)
    {
        // Stores a copy of the state at each emission, so later changes do not alter what the log
        // shows.
        QObject::connect(&cubit, &StateHolder::stateChanged, [this] { m_states.push_back(m_cubit.state()); });
    }
    [[nodiscard]] QStringList kinds() const
    {
        QStringList kinds;
        for (const CourseState& state : m_states)
            kinds << kindOf(state);
        return kinds;
    }
    template <class T> [[nodiscard]] const T& last() const
    {
        // Searches from the newest state and throws if none has the requested kind, which fails
        // the calling test.
        for (auto state = m_states.rbegin(); state != m_states.rend(); ++state) {
            if (const T* found = std::get_if<T>(&*state))
                return *found;
        }
        throw std::logic_error("no such state");
    }
    void clear() { m_states.clear(); }

private:
    CourseCubit& m_cubit;
    std::vector<CourseState> m_states;
};

class CourseCubitTest : public ::testing::Test {
protected:
    CourseCubitTest()
    {
        // c1 holds B1 (P2, L1), A1 (P1, L1) and A2 (P1, L2). The "empty" college has no courses.
        fixture.addCollege(u"c1"_s, u"الهندسة"_s);
        fixture.addCollege(u"empty"_s, u"فارغة"_s);
        fixture.addCourse(u"c1"_s, u"B1"_s, u"Beta"_s, u"L1"_s, u"P2"_s);
        fixture.addCourse(u"c1"_s, u"A1"_s, u"Alpha"_s, u"L1"_s, u"P1"_s);
        fixture.addCourse(u"c1"_s, u"A2"_s, u"Gamma"_s, u"L2"_s, u"P1"_s);
    }

    [[nodiscard]] QStringList heldCodes() const
    {
        QStringList codes;
        for (const Course& course : cubit->courses())
            codes << course.courseCode;
        return codes;
    }

    CourseTestFixture fixture;
    std::shared_ptr<CourseCubit> cubit = fixture.cubit();
    // Declared after cubit so that it connects to this fixture's holder.
    StateLog states{*cubit};
};

TEST_F(CourseCubitTest, eachRequesterGetsItsOwnHolderStartingEmpty)
{
    // Each call to fixture.cubit() yields a new holder, while the data source is shared between
    // them.
    EXPECT_NE(fixture.cubit(), cubit);
    EXPECT_EQ(fixture.dataSource(), fixture.dataSource());
    EXPECT_TRUE(std::holds_alternative<CourseInitial>(cubit->state()));
    EXPECT_TRUE(cubit->programs().isEmpty() && cubit->levels().isEmpty() && cubit->courses().empty());
}

TEST_F(CourseCubitTest, loadingProgramsEmptiesTheListsAndIsSkippedForTheSameCollege)
{
    // The first loadPrograms for c1 runs and empties the three courses the flexible load held.
    // Once c1's programs are held, the second call emits nothing and keeps the reloaded courses.
    cubit->loadCoursesFlexible({u"c1"_s});
    cubit->loadPrograms(u"c1"_s);
    EXPECT_EQ(cubit->courses().size(), 0u);
    cubit->loadCoursesFlexible({u"c1"_s});
    states.clear();

    cubit->loadPrograms(u"c1"_s);
    EXPECT_TRUE(states.kinds().isEmpty());
    EXPECT_EQ(cubit->courses().size(), 3u);

    // A college without courses yields Loading, then a Loaded state with no programs.
    cubit->loadPrograms(u"empty"_s);
    EXPECT_EQ(states.kinds(), (QStringList{u"Loading"_s, u"Loaded"_s}));
    EXPECT_TRUE(states.last<CourseLoaded>().programs.isEmpty());
    EXPECT_TRUE(cubit->courses().empty());
    // Nothing held, so the same college loads again.
    cubit->loadPrograms(u"empty"_s);
    EXPECT_EQ(states.kinds().size(), 4);
}

TEST_F(CourseCubitTest, loadingLevelsShowsTheProgramsAtOnceThenTheLevels)
{
    cubit->loadPrograms(u"c1"_s);
    states.clear();
    // Two Loaded states: the first carries the programs, the second adds P1's levels, L1 (from A1)
    // and L2 (from A2).
    cubit->loadLevels(u"c1"_s, u"P1"_s);
    EXPECT_EQ(states.kinds(), (QStringList{u"Loaded"_s, u"Loaded"_s}));
    EXPECT_EQ(states.last<CourseLoaded>().programs, (QStringList{u"P1"_s, u"P2"_s}));
    EXPECT_EQ(states.last<CourseLoaded>().levels, (QStringList{u"L1"_s, u"L2"_s}));
    EXPECT_EQ(cubit->selectedProgram(), u"P1"_s);

    states.clear();
    cubit->loadLevels(u"c1"_s, u"P1"_s);
    EXPECT_TRUE(states.kinds().isEmpty());
}

TEST_F(CourseCubitTest, loadingTheCoursesOfALevelTakesOneParameterShape)
{
    // P1 at L1 holds only A1. Repeating the same selection emits nothing, and switching to L2
    // loads A2.
    const CourseSelection selection{.collegeId = u"c1"_s, .programName = u"P1"_s, .levelName = u"L1"_s};
    cubit->loadCourses(selection);
    EXPECT_EQ(states.kinds(), (QStringList{u"Loading"_s, u"Loaded"_s}));
    EXPECT_EQ(heldCodes(), QStringList{u"A1"_s});
    EXPECT_EQ(cubit->selectedLevel(), u"L1"_s);

    states.clear();
    cubit->loadCourses(selection);
    EXPECT_TRUE(states.kinds().isEmpty());
    cubit->loadCourses({.collegeId = u"c1"_s, .programName = u"P1"_s, .levelName = u"L2"_s});
    EXPECT_EQ(heldCodes(), QStringList{u"A2"_s});
}

TEST_F(CourseCubitTest, theFlexibleLoadIsNeverSkippedAndKeepsTheCollegeAndProgram)
{
    cubit->loadPrograms(u"c1"_s);
    cubit->loadLevels(u"c1"_s, u"P1"_s);
    states.clear();
    // Unlike the other loaders, repeating the same flexible load emits Loading and Loaded again.
    cubit->loadCoursesFlexible({u"c1"_s, u"P1"_s, u"L2"_s});
    cubit->loadCoursesFlexible({u"c1"_s, u"P1"_s, u"L2"_s});
    EXPECT_EQ(states.kinds(), (QStringList{u"Loading"_s, u"Loaded"_s, u"Loading"_s, u"Loaded"_s}));
    EXPECT_EQ(heldCodes(), QStringList{u"A2"_s});
    EXPECT_EQ(cubit->selectedCollegeId(), u"c1"_s);
    EXPECT_EQ(cubit->selectedProgram(), u"P1"_s);
    EXPECT_EQ(cubit->selectedLevel(), u"L2"_s);
    EXPECT_EQ(states.last<CourseLoaded>().levels, (QStringList{u"L1"_s, u"L2"_s}));
}

TEST_F(CourseCubitTest, refreshReloadsWhatTheSkipRulesWouldKeep)
{
    cubit->loadPrograms(u"c1"_s);
    cubit->loadLevels(u"c1"_s, u"P1"_s);
    // These add level L3 to P1 and a new program P3. The repeated loadPrograms is skipped, so the
    // held programs stay stale until refresh.
    fixture.addCourse(u"c1"_s, u"N1"_s, u"New"_s, u"L3"_s, u"P1"_s);
    fixture.addCourse(u"c1"_s, u"N2"_s, u"New"_s, u"L1"_s, u"P3"_s);
    cubit->loadPrograms(u"c1"_s);
    EXPECT_EQ(cubit->programs(), (QStringList{u"P1"_s, u"P2"_s}));

    // Refresh reloads programs, levels and courses for the selection, ignoring the skip rules, and
    // keeps the selected program and level.
    cubit->refresh({u"c1"_s, u"P1"_s, u"L1"_s});
    EXPECT_EQ(cubit->programs(), (QStringList{u"P1"_s, u"P2"_s, u"P3"_s}));
    EXPECT_EQ(cubit->levels(), (QStringList{u"L1"_s, u"L2"_s, u"L3"_s}));
    EXPECT_EQ(heldCodes(), QStringList{u"A1"_s});
    EXPECT_EQ(cubit->selectedProgram(), u"P1"_s);
    EXPECT_EQ(cubit->selectedLevel(), u"L1"_s);
    EXPECT_EQ(states.kinds().last(), u"Loaded"_s);
}

TEST_F(CourseCubitTest, aFailedLoadShowsItsFixedTextAndLogsTheError)
{
    struct Case {
        std::function<void(CourseCubit&)> load;
        QString message;
        QString logText;
    };
    const Case cases[] = {
        {[](CourseCubit& c) { c.loadPrograms(u"c1"_s); }, u"فشل في تحميل البرامج الدراسية"_s,
         u"❌ [CourseCubit] Error loading programs: "_s},
        {[](CourseCubit& c) { c.loadLevels(u"c1"_s, u"P1"_s); }, u"فشل في تحميل مستويات الفرق"_s,
         u"❌ [CourseCubit] Error loading levels: "_s},
        {[](CourseCubit& c) {
             c.loadCourses({u"c1"_s, u"P1"_s, u"L1"_s});
         },
         u"فشل في تحميل المقررات الدراسية"_s, u"❌ [CourseCubit] Error loading courses: "_s},
        {[](CourseCubit& c) { c.loadCoursesFlexible({u"c1"_s}); }, u"فشل في تحميل المقررات الدراسية"_s,
         u"❌ [CourseCubit] Error in loadCoursesFlexible: "_s},
    };
    // With the database closed every load fails. Each case uses a new holder so that no skip rule
    // hides the load.
    fixture.db().close();
    for (const Case& c : cases) {
        CapturedLog log;
        const auto holder = fixture.cubit();
        StateLog seen(*holder);
        c.load(*holder);
        // Each loader ends in Error with its own fixed message and logs a line starting with its
        // own prefix.
        ASSERT_EQ(seen.kinds().last(), u"Error"_s) << c.logText.toStdString();
        EXPECT_EQ(seen.last<CourseError>().message, c.message);
        EXPECT_TRUE(log.contains(c.logText)) << c.logText.toStdString();
    }
}

TEST_F(CourseCubitTest, resetForgetsEverything)
{
    cubit->loadPrograms(u"c1"_s);
    cubit->loadCoursesFlexible({u"c1"_s});
    // Reset emits Initial and clears the lists and the selected college.
    cubit->reset();
    EXPECT_EQ(states.kinds().last(), u"Initial"_s);
    EXPECT_TRUE(cubit->programs().isEmpty() && cubit->courses().empty());
    EXPECT_FALSE(cubit->selectedCollegeId().has_value());
}

TEST_F(CourseCubitTest, writesChangeTheHeldCoursesWithoutReloading)
{
    cubit->loadPrograms(u"c1"_s);
    cubit->loadCoursesFlexible({u"c1"_s, u"P1"_s});
    states.clear();

    // The code is stored trimmed (" Z9 " becomes "Z9"), and the held programs stay P1 and P2.
    cubit->addCourse(u"c1"_s, {u" Z9 "_s, u"Zeta"_s, u"L9"_s, u"P9"_s});
    EXPECT_EQ(states.kinds(), (QStringList{u"Saving"_s, u"Added"_s, u"Loaded"_s}));
    EXPECT_EQ(states.last<CourseAdded>().course.courseCode, u"Z9"_s);
    EXPECT_EQ(heldCodes(), (QStringList{u"A1"_s, u"A2"_s, u"Z9"_s})); // appended though P9 is not shown
    EXPECT_EQ(states.last<CourseLoaded>().programs, (QStringList{u"P1"_s, u"P2"_s}));

    states.clear();
    // The updated course keeps its position in the held list.
    cubit->updateCourse(cubit->courses().front(), {u"A1x"_s, u"Alpha"_s, u"L1"_s, u"P1"_s});
    EXPECT_EQ(states.kinds(), (QStringList{u"Saving"_s, u"Updated"_s, u"Loaded"_s}));
    EXPECT_EQ(heldCodes(), (QStringList{u"A1x"_s, u"A2"_s, u"Z9"_s}));

    states.clear();
    cubit->deleteCourse(cubit->courses().back().id);
    // Deleting an unknown id still emits Saving, Deleted and Loaded, and removes nothing held.
    cubit->deleteCourse(u"no such course"_s);
    EXPECT_EQ(states.kinds(),
              (QStringList{u"Saving"_s, u"Deleted"_s, u"Loaded"_s, u"Saving"_s, u"Deleted"_s, u"Loaded"_s}));
    EXPECT_EQ(heldCodes(), (QStringList{u"A1x"_s, u"A2"_s}));
}

TEST_F(CourseCubitTest, aFailedWriteKeepsTheCoursesAndEndsWithTheList)
{
    cubit->loadCoursesFlexible({u"c1"_s});
    const QStringList before = heldCodes();
    const Course gone{u"gone"_s, u"X"_s, u"n"_s, u"l"_s, u"c1"_s, u"p"_s};
    struct Case {
        std::function<void()> write;
        QString message;
        QString logged;
    };
    // The add names a college that does not exist, the update targets a course that was never
    // stored, and the import's second row has an empty level.
    const Case cases[] = {
        {[&] {
             cubit->addCourse(u"no college"_s, {u"X"_s, u"n"_s, u"l"_s, u"p"_s});
         },
         u"فشل في إضافة المقرر. تحقق من عدم تكرار الكود في نفس البرنامج"_s, u"❌ [CourseCubit] Error adding course: "_s},
        {[&] {
             cubit->updateCourse(gone, {u"X"_s, u"n"_s, u"l"_s, u"p"_s});
         },
         u"فشل التعديل. قد يكون كود المقرر مستخدماً ببرنامج آخر."_s,
         u"❌ [CourseCubit] Error updating course: NotFoundException: المقرر المطلوب غير موجود"_s},
        {[&] {
             cubit->importCourses({{.courseCode = u"X"_s,
                                    .name = u"n"_s,
                                    .levelName = u"l"_s,
                                    .collegeId = u"c1"_s,
                                    .programName = u"p"_s},
                                   {.courseCode = u"Y"_s,
                                    .name = u"n"_s,
                                    .levelName = u""_s,
                                    .collegeId = u"c1"_s,
                                    .programName = u"p"_s}});
         },
         u"فشل في إدراج المقررات. الرجاء محاولة الرفع لاحقاً أو التأكد من سلامة البيانات"_s,
         u"❌ [CourseCubit] Error importing courses: "_s},
    };
    for (const Case& c : cases) {
        CapturedLog log;
        states.clear();
        c.write();
        // Each failure emits Saving, OperationFailed and then Loaded, and leaves the held courses
        // as they were.
        EXPECT_EQ(states.kinds(), (QStringList{u"Saving"_s, u"OperationFailed"_s, u"Loaded"_s}));
        EXPECT_EQ(states.last<CourseOperationFailed>().message, c.message);
        EXPECT_TRUE(log.contains(c.logged)) << c.logged.toStdString();
        EXPECT_EQ(heldCodes(), before);
    }
    // Still three rows, so the import's valid first row was not stored either.
    EXPECT_EQ(fixture.count(u"courses"_s), 3);

    // A delete with the database closed fails with its own message and leaves the held list
    // unchanged.
    fixture.db().close();
    states.clear();
    cubit->deleteCourse(cubit->courses().front().id);
    EXPECT_EQ(states.last<CourseOperationFailed>().message, u"فشل الحذف. قد يكون المقرر مرتبطاً باختبارات بالفعل."_s);
    EXPECT_EQ(heldCodes(), before);
}

TEST_F(CourseCubitTest, importAppendsTheStoredCoursesAndCountsThem)
{
    cubit->loadCoursesFlexible({u"c1"_s, u"P2"_s});
    // An empty import still reports a count of 0.
    cubit->importCourses({});
    EXPECT_EQ(states.last<CoursesImported>().count, 0);

    states.clear();
    cubit->importCourses(
        {{.courseCode = u"N1"_s, .name = u"n"_s, .levelName = u"l"_s, .collegeId = u"c1"_s, .programName = u"p"_s},
         {.courseCode = u"N2"_s, .name = u"n"_s, .levelName = u"l"_s, .collegeId = u"c1"_s, .programName = u"p"_s}});
    EXPECT_EQ(states.kinds(), (QStringList{u"Saving"_s, u"Imported"_s, u"Loaded"_s}));
    EXPECT_EQ(states.last<CoursesImported>().count, 2);
    // The held list was P2's B1; the two imported courses are appended and the table grows from 3
    // to 5 rows.
    EXPECT_EQ(heldCodes(), (QStringList{u"B1"_s, u"N1"_s, u"N2"_s}));
    EXPECT_EQ(fixture.count(u"courses"_s), 5);
}

TEST_F(CourseCubitTest, aCourseFileIsReadAndReviewedWithoutAStateThenImportedOnConfirmation)
{
    const QTemporaryDir folder;
    // Writes the given bytes to a file in the temporary folder and returns its path.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const College engineering{u"c1"_s, RequiredText(u"الهندسة"_s), {}};
    const QString courses = write(u"courses.csv"_s, QStringLiteral("كود,اسم,المستوى,البرنامج,الكلية\r\n"
                                                                   "N1,رياضيات,L1,P9,الهندسة\r\n"
                                                                   "N2,فيزياء,L1,P9,الهندسة\r\n")
                                                        .toUtf8());
    const QString notText = write(u"latin1.csv"_s, QByteArray("code,\xe9\xff\n"));

    // A missing file and a file whose bytes the review cannot read both give
    // CourseImportUnreadable.
    EXPECT_TRUE(std::holds_alternative<CourseImportUnreadable>(
        cubit->reviewImport(folder.filePath(u"missing.csv"_s), engineering)));
    EXPECT_TRUE(std::holds_alternative<CourseImportUnreadable>(cubit->reviewImport(notText, engineering)));
    // A valid file gives CourseImportReady with one row per data line. Reviewing emits no state
    // and stores nothing.
    const CourseImportReview review = cubit->reviewImport(courses, engineering);
    const auto* ready = std::get_if<CourseImportReady>(&review);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->rows.size(), 2u);
    EXPECT_TRUE(states.kinds().isEmpty()) << "a review changes nothing";
    EXPECT_EQ(fixture.count(u"courses"_s), 3);

    // Only the confirmed import stores the reviewed rows.
    cubit->importCourses(ready->rows);
    EXPECT_EQ(states.last<CoursesImported>().count, 2);
    EXPECT_EQ(fixture.count(u"courses"_s), 5);
}

TEST_F(CourseCubitTest, aClosedHolderEmitsNothing)
{
    // After close, a load that would otherwise emit states emits none.
    cubit->close();
    cubit->loadPrograms(u"c1"_s);
    EXPECT_TRUE(states.kinds().isEmpty());
}

} // namespace
