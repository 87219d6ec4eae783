/*
 * Tests CourseCsvExporter's row building, clipboard text, file naming, template file and export
 * file. The fixed data covers a course whose college is known, one whose college id matches no
 * college (c-gone), and one with no college. It also includes a code starting with = and a name
 * containing a tab. The file tests register a RecordingLauncher in the service locator so the
 * opening of each saved file is recorded, and reset the locator afterwards.
 */
#include <gtest/gtest.h>

#include "core/service_locator.h"
#include "features/records/courses/domain/course_csv_exporter.h"
#include "support/file_contents.h"
#include "support/recording_launcher.h"

using namespace Qt::StringLiterals;

namespace {

const std::vector<College> colleges{{u"c1"_s, RequiredText(u"الهندسة"_s), {}}, {u"c2"_s, RequiredText(u"الطب"_s), {}}};
const std::vector<Course> courses{
    {u"i1"_s, u"MS 101"_s, u"رياضيات"_s, u"الأول"_s, u"c1"_s, u"فارم دى"_s},
    {u"i2"_s, u"=cmd"_s, u"a\tb"_s, u"L"_s, u"c-gone"_s, u"P"_s},
    {u"i3"_s, u"X"_s, u"n"_s, u"L"_s, std::nullopt, u"P"_s},
};

class CourseFilesTest : public ::testing::Test {
protected:
    CourseFilesTest() { locator().registerInstance<ExternalLauncher>(launcher); }
    ~CourseFilesTest() override { locator().reset(); }

    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
};

TEST(CourseCsvExporterTest, rowsNameTheCollegeElseItsIdElseNothing)
{
    // Three courses give four rows: a header, then one row per course numbered from 1. The college
    // cell shows the college name, else the stored college id, else an empty string.
    const QList<QStringList> rows = CourseCsvExporter::buildRows(courses, colleges);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0],
              (QStringList{u"#"_s, u"الكلية"_s, u"البرنامج"_s, u"المستوى"_s, u"كود المقرر"_s, u"اسم المقرر"_s}));
    EXPECT_EQ(rows[1], (QStringList{u"1"_s, u"الهندسة"_s, u"فارم دى"_s, u"الأول"_s, u"MS 101"_s, u"رياضيات"_s}));
    EXPECT_EQ(rows[2][1], u"c-gone"_s);
    EXPECT_EQ(rows[3][0], u"3"_s);
    EXPECT_EQ(rows[3][1], u""_s);
}

TEST(CourseCsvExporterTest, clipboardTextKeepsOneLineOfSixCellsPerCourse)
{
    const std::vector<Course> two(courses.begin(), courses.begin() + 2);
    // In clipboard text the leading = gets a ' prefix and the tab inside a name becomes a space.
    // Each course therefore stays one line of six tab-separated cells.
    EXPECT_EQ(CourseCsvExporter::tabSeparatedText(two, colleges),
              u"#\tالكلية\tالبرنامج\tالمستوى\tكود المقرر\tاسم المقرر\n"
              u"1\tالهندسة\tفارم دى\tالأول\tMS 101\tرياضيات\n"
              u"2\tc-gone\tP\tL\t'=cmd\ta b\n"_s);
}

TEST(CourseCsvExporterTest, theExportIsNamedAfterItsDay)
{
    EXPECT_EQ(CourseCsvExporter::exportFileName(QDate(2025, 3, 5)), u"courses_export_2025-03-05"_s);
}

TEST_F(CourseFilesTest, theTemplateHoldsTheHeaderAndOneEmptyRow)
{
    const Result<SavedFile> saved = CourseCsvExporter::saveTemplate();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->path.endsWith(u"/course_import_template.csv"_s));
    // The template holds the fixed leading bytes, a quoted header with the code first, and one row
    // of five empty quoted cells. Lines end in CRLF, and the last line has no line break.
    EXPECT_EQ(fileBytes(saved->path),
              QByteArray("\xEF\xBB\xBF") + u"\"كود المقرر\",\"اسم المقرر\",\"المستوى\",\"البرنامج\",\"الكلية\"\r\n"
                                           u"\"\",\"\",\"\",\"\",\"\""_s.toUtf8());
    EXPECT_EQ(launcher->opened, QList<QUrl>{QUrl::fromLocalFile(saved->path)});
}

TEST_F(CourseFilesTest, theExportWritesTheRowsWithFormulasNeutralised)
{
    const Result<SavedFile> saved = CourseCsvExporter::exportCsv(courses, colleges);
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->path.endsWith(CourseCsvExporter::exportFileName(QDate::currentDate()) + u".csv"_s));
    const QString text = fileText(saved->path);
    EXPECT_TRUE(text.contains(u"\"1\",\"الهندسة\",\"فارم دى\",\"الأول\",\"MS 101\",\"رياضيات\"\r\n"_s));
    // In the file the cell is quoted, so its tab is kept, while the = is still prefixed. The last
    // row has no trailing CRLF.
    EXPECT_TRUE(text.contains(u"\"2\",\"c-gone\",\"P\",\"L\",\"'=cmd\",\"a\tb\"\r\n"_s));
    EXPECT_TRUE(text.endsWith(u"\"3\",\"\",\"P\",\"L\",\"X\",\"n\""_s));
}

} // namespace
