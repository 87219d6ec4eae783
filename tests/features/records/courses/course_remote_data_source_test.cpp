/*
 * Tests CourseRemoteDataSource against a fresh database from CourseTestFixture, seeded with
 * colleges c1 and c2 for each test. Read tests check narrowing by college, program and level,
 * exact letter case, and code-unit ordering. Write tests check trimming, generated 36-character
 * ids, creation times, all-or-nothing batches and one change announcement per batch. The remaining
 * tests cover update, delete, storage failures with their log lines, and CourseModel's conversion
 * from a key-value map.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "features/records/courses/course_test_fixture.h"
#include "features/records/courses/data/course_model.h"
#include "support/captured_log.h"

using namespace Qt::StringLiterals;

namespace {

// gtest builds a new instance for every test, so each test starts on its own database.
class CourseRemoteDataSourceTest : public ::testing::Test {
protected:
    CourseRemoteDataSourceTest()
    {
        // Batch rows naming an unknown college id fail, so both colleges exist before any course
        // is added.
        fixture.addCollege(u"c1"_s, u"الهندسة"_s);
        fixture.addCollege(u"c2"_s, u"الطب"_s);
    }

    // Reduces results to their codes in the returned order, so ordering can be compared as a list.
    [[nodiscard]] static QStringList codesOf(const std::vector<Course>& courses)
    {
        QStringList codes;
        for (const Course& course : courses)
            codes << course.courseCode;
        return codes;
    }

    CourseTestFixture fixture;
    // Members are initialized in declaration order, so fixture is already built with its services
    // registered when dataSource() is called here.
    std::shared_ptr<CourseRemoteDataSource> source = fixture.dataSource();
};

TEST_F(CourseRemoteDataSourceTest, programsAndLevelsAreDistinctAndInCodeUnitOrder)
{
    // B appears twice under c1 and Other only under c2, so programs must be distinct and limited
    // to one college. Code-unit order puts digits before upper case, upper case before lower case,
    // and Latin before Arabic. It compares character by character, so 10 sorts before 2.
    for (const QString& program : {u"B"_s, u"a"_s, u"10"_s, u"2"_s, u"برنامج"_s, u"B"_s})
        fixture.addCourse(u"c1"_s, u"X"_s, u"N"_s, u"L"_s, program);
    fixture.addCourse(u"c2"_s, u"X"_s, u"N"_s, u"L"_s, u"Other"_s);
    for (const QString& level : {u"3"_s, u"10"_s, u"3"_s})
        fixture.addCourse(u"c1"_s, u"Y"_s, u"N"_s, level, u"B"_s);

    EXPECT_EQ(source->getPrograms(u"c1"_s), (QStringList{u"10"_s, u"2"_s, u"B"_s, u"a"_s, u"برنامج"_s}));
    // Program B already holds level L from the first loop, and adds 3 and 10 from the second,
    // giving three distinct levels.
    EXPECT_EQ(source->getLevels(u"c1"_s, u"B"_s), (QStringList{u"10"_s, u"3"_s, u"L"_s}));
    EXPECT_EQ(source->getLevels(u"c1"_s, u"b"_s), QStringList()); // letter case counts
    // An unknown college yields an empty list, not an error.
    EXPECT_EQ(source->getPrograms(u"nobody"_s), QStringList());
}

TEST_F(CourseRemoteDataSourceTest, exactCoursesOfALevelAreOrderedByName)
{
    fixture.addCourse(u"c1"_s, u"A2"_s, u"Zoology"_s, u"L1"_s, u"P"_s);
    fixture.addCourse(u"c1"_s, u"A1"_s, u"Algebra"_s, u"L1"_s, u"P"_s);
    fixture.addCourse(u"c1"_s, u"A3"_s, u"Botany"_s, u"L2"_s, u"P"_s);
    fixture.addCourse(u"c2"_s, u"A4"_s, u"Chemistry"_s, u"L1"_s, u"P"_s);

    // Only c1's courses with program P and level L1 match, sorted by name: Algebra (A1) before
    // Zoology (A2). A3 is at another level and A4 belongs to c2.
    const std::vector<Course> courses =
        source->getCourses({.collegeId = u"c1"_s, .programName = u"P"_s, .levelName = u"L1"_s});
    EXPECT_EQ(codesOf(courses), (QStringList{u"A1"_s, u"A2"_s}));
    EXPECT_EQ(courses.front().collegeId, u"c1"_s);
}

TEST_F(CourseRemoteDataSourceTest, flexibleReadNarrowsOnlyByGivenNonEmptyTexts)
{
    fixture.addCourse(u"c1"_s, u"P2-L1-b"_s, u"b"_s, u"L1"_s, u"P2"_s);
    fixture.addCourse(u"c1"_s, u"P1-L2-a"_s, u"a"_s, u"L2"_s, u"P1"_s);
    fixture.addCourse(u"c1"_s, u"P1-L1-b"_s, u"b"_s, u"L1"_s, u"P1"_s);
    fixture.addCourse(u"c1"_s, u"P1-L1-a"_s, u"a"_s, u"L1"_s, u"P1"_s);
    fixture.addCourse(u"c2"_s, u"other"_s, u"a"_s, u"L1"_s, u"P1"_s);

    const QStringList all{u"P1-L1-a"_s, u"P1-L1-b"_s, u"P1-L2-a"_s, u"P2-L1-b"_s};
    struct Case {
        std::optional<QString> program;
        std::optional<QString> level;
        QStringList codes;
    };
    // An absent or empty program or level adds no filter. The c2 course matches P1 and L1 but
    // never appears, because the college always narrows the read. Lower-case p1 matches nothing.
    const Case cases[] = {
        {std::nullopt, std::nullopt, all},
        {u""_s, u""_s, all},
        {u"P1"_s, std::nullopt, {u"P1-L1-a"_s, u"P1-L1-b"_s, u"P1-L2-a"_s}},
        {std::nullopt, u"L1"_s, {u"P1-L1-a"_s, u"P1-L1-b"_s, u"P2-L1-b"_s}},
        {u"P1"_s, u"L2"_s, {u"P1-L2-a"_s}},
        {u"p1"_s, std::nullopt, {}},
    };
    // An absent filter prints as a dash in the failure message.
    for (const Case& c : cases)
        EXPECT_EQ(codesOf(source->getCoursesFlexible({u"c1"_s, c.program, c.level})), c.codes)
            << c.program.value_or(u"-"_s).toStdString() << " " << c.level.value_or(u"-"_s).toStdString();
}

TEST_F(CourseRemoteDataSourceTest, addStoresTrimmedTextsWithANewIdAndCreationTime)
{
    // Each of the four texts is trimmed on both sides before storing. The 36 characters match the
    // length of a hyphenated UUID text.
    const Course added =
        source->addCourse(u"c1"_s, {u"  MS 101 "_s, u" رياضيات"_s, u"المستوى الأول "_s, u" فارم دى "_s});
    EXPECT_EQ(added.courseCode, u"MS 101"_s);
    EXPECT_EQ(added.name, u"رياضيات"_s);
    EXPECT_EQ(added.levelName, u"المستوى الأول"_s);
    EXPECT_EQ(added.programName, u"فارم دى"_s);
    EXPECT_EQ(added.collegeId, u"c1"_s);
    EXPECT_EQ(added.id.size(), 36);

    LocalDatabase& db = fixture.db();
    const std::vector<LocalCourse> rows = db.select(db.courses()).get();
    ASSERT_EQ(rows.size(), 1u);
    // The stored row, read back through CourseModel, equals the returned course, so the return
    // value reflects what was written.
    EXPECT_EQ(CourseModel::fromRow(rows.front()).toCourse(), added);
    ASSERT_TRUE(rows.front().createdAt.has_value());
    // The creation time is set on insert. qAbs allows five seconds either way.
    EXPECT_LE(qAbs(rows.front().createdAt->secsTo(QDateTime::currentDateTime())), 5);
}

TEST_F(CourseRemoteDataSourceTest, textsThatBeginWithAByteOrderMarkAreStoredAsTyped)
{
    // Trimming keeps U+FEFF, so every text keeps the mark. A level made of the mark alone counts
    // as non-blank and is listed as a level.
    const QString mark(QChar(0xFEFF));
    const CourseFields typed{mark + u"MS 101"_s, mark + u"رياضيات"_s, mark, mark + u"فارم دى"_s};

    source->addCourse(u"c1"_s, typed);

    LocalDatabase& db = fixture.db();
    const std::vector<LocalCourse> rows = db.select(db.courses()).get();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().courseCode, typed.courseCode);
    EXPECT_EQ(rows.front().name, typed.name);
    EXPECT_EQ(rows.front().levelName, typed.levelName) << "a level of the mark alone is not stored empty";
    EXPECT_EQ(rows.front().programName, typed.programName);
    EXPECT_EQ(source->getLevels(u"c1"_s, typed.programName), QStringList{mark});
}

TEST_F(CourseRemoteDataSourceTest, batchKeepsOrderAndGivenIdsAndStoresAllRows)
{
    // The first row keeps its given id and is trimmed. The second has no id and gets a generated
    // one. Rows of different colleges may share one batch.
    const std::vector<Course> added = source->addMultipleCourses({
        {.id = u"fixed-id"_s,
         .courseCode = u" A "_s,
         .name = u"n1"_s,
         .levelName = u"l"_s,
         .collegeId = u"c1"_s,
         .programName = u"p"_s},
        {.courseCode = u"B"_s, .name = u"n2"_s, .levelName = u"l"_s, .collegeId = u"c2"_s, .programName = u"p"_s},
    });
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].id, u"fixed-id"_s);
    EXPECT_EQ(added[0].courseCode, u"A"_s);
    EXPECT_EQ(added[1].collegeId, u"c2"_s);
    EXPECT_EQ(added[1].id.size(), 36);
    EXPECT_EQ(fixture.count(u"courses"_s), 2);
    // An empty batch returns an empty list without error.
    EXPECT_TRUE(source->addMultipleCourses({}).empty());
}

TEST_F(CourseRemoteDataSourceTest, aBatchWithOneBadRowStoresNothing)
{
    struct Case {
        const char* what;
        CourseImportRow bad;
    };
    const Case cases[] = {
        {"empty level",
         {.courseCode = u"B"_s, .name = u"n"_s, .levelName = u"  "_s, .collegeId = u"c1"_s, .programName = u"p"_s}},
        {"empty program",
         {.courseCode = u"B"_s, .name = u"n"_s, .levelName = u"l"_s, .collegeId = u"c1"_s, .programName = u""_s}},
        {"unknown college",
         {.courseCode = u"B"_s, .name = u"n"_s, .levelName = u"l"_s, .collegeId = u"gone"_s, .programName = u"p"_s}},
        {"repeated id",
         {.id = u"same"_s,
          .courseCode = u"B"_s,
          .name = u"n"_s,
          .levelName = u"l"_s,
          .collegeId = u"c1"_s,
          .programName = u"p"_s}},
    };
    for (const Case& c : cases) {
        // Each case pairs this good row with one bad row. The throw must leave the table empty, so
        // the good row is not kept. The repeated-id case fails only because both rows carry the id
        // same.
        const CourseImportRow good{.id = u"same"_s,
                                   .courseCode = u"A"_s,
                                   .name = u"n"_s,
                                   .levelName = u"l"_s,
                                   .collegeId = u"c1"_s,
                                   .programName = u"p"_s};
        EXPECT_ANY_THROW((void)source->addMultipleCourses({good, c.bad})) << c.what;
        // All cases run inside one test on one database, so a count of zero after each case shows
        // nothing was left behind by that case.
        EXPECT_EQ(fixture.count(u"courses"_s), 0) << c.what;
    }
}

TEST_F(CourseRemoteDataSourceTest, thousandsOfRowsGoInOneBatchAnnouncedOnce)
{
    int announcements = 0;
    // tablesChanged is counted while 5000 rows are inserted. Exactly one signal means the batch is
    // announced as one change.
    QObject::connect(&fixture.handle->hub(), &TableChangeHub::tablesChanged, [&] { ++announcements; });
    std::vector<CourseImportRow> rows;
    for (int i = 0; i < 5000; ++i)
        rows.push_back({.courseCode = u"C%1"_s.arg(i),
                        .name = u"n"_s,
                        .levelName = u"l"_s,
                        .collegeId = u"c1"_s,
                        .programName = u"p"_s});
    EXPECT_EQ(source->addMultipleCourses(rows).size(), 5000u);
    EXPECT_EQ(fixture.count(u"courses"_s), 5000);
    EXPECT_EQ(announcements, 1);
}

TEST_F(CourseRemoteDataSourceTest, updateReplacesTheTextsAndKeepsCollegeAndCreationTime)
{
    const Course added = source->addCourse(u"c1"_s, {u"A"_s, u"n"_s, u"l"_s, u"p"_s});
    LocalDatabase& db = fixture.db();
    const auto createdAt = db.select(db.courses()).get().front().createdAt;

    // Update trims like add. The expected course keeps c1 although update takes no college, and
    // the creation time read before the update must be unchanged.
    const Course updated = source->updateCourse(added.id, {u" B "_s, u"m"_s, u"k"_s, u"q "_s});
    EXPECT_EQ(updated, (Course{added.id, u"B"_s, u"m"_s, u"k"_s, u"c1"_s, u"q"_s}));
    const LocalCourse stored = db.select(db.courses()).get().front();
    EXPECT_EQ(CourseModel::fromRow(stored).toCourse(), updated);
    EXPECT_EQ(stored.createdAt, createdAt);
}

TEST_F(CourseRemoteDataSourceTest, updatingAGoneCourseFailsWithItsText)
{
    CapturedLog log;
    // Only NotFoundException is caught here. Any other exception escapes to gtest as a failure,
    // and FAIL runs only if nothing is thrown.
    try {
        (void)source->updateCourse(u"gone"_s, {u"A"_s, u"n"_s, u"l"_s, u"p"_s});
        FAIL() << "no error";
    } catch (const NotFoundException& error) {
        EXPECT_EQ(error.message(), u"المقرر المطلوب غير موجود"_s);
    }
    // The data source also logs the failure, naming the exception type and its message.
    EXPECT_TRUE(log.contains(
        u"❌ [CourseRemoteDataSource] Error updating course: NotFoundException: المقرر المطلوب غير موجود"_s));
}

TEST_F(CourseRemoteDataSourceTest, deleteRemovesTheCourseAndAnUnknownIdIsNoError)
{
    const Course kept = source->addCourse(u"c1"_s, {u"A"_s, u"n"_s, u"l"_s, u"p"_s});
    const Course gone = source->addCourse(u"c1"_s, {u"B"_s, u"n"_s, u"l"_s, u"p"_s});
    source->deleteCourse(gone.id);
    // Deleting an unknown id raises nothing, unlike updating one.
    EXPECT_NO_THROW(source->deleteCourse(u"unknown"_s));
    EXPECT_EQ(codesOf(source->getCoursesFlexible({u"c1"_s})), QStringList{kept.courseCode});
}

TEST_F(CourseRemoteDataSourceTest, storageErrorsPassOnUnchanged)
{
    CapturedLog log;
    // Closing the database makes each call below fail in storage. The tests only require some
    // std::exception, and check the log for the flexible read and for add.
    fixture.db().close();
    EXPECT_THROW((void)source->getPrograms(u"c1"_s), std::exception);
    EXPECT_THROW((void)source->getCoursesFlexible({u"c1"_s}), std::exception);
    EXPECT_TRUE(log.contains(u"❌ [CourseRemoteDataSource] Error in getCoursesFlexible: "_s));
    EXPECT_THROW((void)source->addCourse(u"c1"_s, {u"A"_s, u"n"_s, u"l"_s, u"p"_s}), std::exception);
    EXPECT_TRUE(log.contains(u"❌ [CourseRemoteDataSource] Error adding course: "_s));
}

TEST(CourseModelTest, keyValueFormChecksItsTypesAndDropsTheCreationTime)
{
    // A null college_id reads as no college. created_at must parse, but toCourse leaves it out.
    const QVariantMap valid{{u"id"_s, u"i"_s},
                            {u"course_code"_s, u"MS 101"_s},
                            {u"name"_s, u"n"_s},
                            {u"level_name"_s, u"l"_s},
                            {u"program_name"_s, u"p"_s},
                            {u"college_id"_s, QVariant()},
                            {u"created_at"_s, u"2024-05-12T09:30:00"_s}};
    const Course course = CourseModel::fromJson(valid).toCourse();
    EXPECT_EQ(course, (Course{u"i"_s, u"MS 101"_s, u"n"_s, u"l"_s, std::nullopt, u"p"_s}));
    // toString leaves out the id and the college.
    EXPECT_EQ(course.toString(), u"Course(code: MS 101, name: n, level: l, program: p)"_s);

    struct Case {
        const char* what;
        QString key;
        QVariant value;
    };
    const Case broken[] = {
        {"number as code", u"course_code"_s, 101},
        {"missing name", u"name"_s, QVariant()},
        {"number as college", u"college_id"_s, 7},
        {"unreadable creation time", u"created_at"_s, u"yesterday"_s},
    };
    // Each broken case changes one key of an otherwise valid map, and fromJson must throw
    // std::invalid_argument.
    for (const Case& c : broken) {
        QVariantMap json = valid;
        // An invalid QVariant marks a key to remove; any other value replaces the key's value.
        if (c.value.isValid())
            json[c.key] = c.value;
        else
            json.remove(c.key);
        EXPECT_THROW((void)CourseModel::fromJson(json), std::invalid_argument) << c.what;
    }
}

} // namespace
