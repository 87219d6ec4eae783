/*
 * Tests the exam schedule exporter's outputs built from one list of exams: CSV rows, tab-separated
 * clipboard text, the per-row printed data, and a printable HTML page with its heading and file
 * writing. The local fixture gives four exams in list order: a full one whose names hold markup
 * characters, then three bare ones. Two of Monday's exams share the 09:00 to 11:00 slot, one
 * stands alone at noon, and one falls on Tuesday, so the tests can check day grouping and slot
 * framing. Page tests share a BrandingService stored in a temporary folder and a recording
 * launcher, so headings can be rebranded and opening recorded. The Chromium print test skips when
 * printedSheets yields nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QRegularExpression>

#include "core/export/branding_service.h"
#include "features/exams/export/exam_schedule_exporter.h"
#include "support/browser_print.h"
#include "support/file_contents.h"
#include "support/printed_pages.h"
#include "support/recording_launcher.h"
#include "support/temp_folder.h"
#include "support/test_services.h"

using namespace Qt::StringLiterals;

namespace {

// A bare exam whose id is its subject, with 30 students and college c2 with no looked-up name, so
// the exporter's fallbacks for absent fields show in every output.
Exam examOn(const QDate& day, ExamTime start, ExamTime end, const QString& subject)
{
    Exam exam;
    exam.id = subject;
    exam.subjectName = RequiredText(subject);
    exam.studentCount = StudentCount(30);
    exam.examDate = ExamDate(day);
    exam.startTime = start;
    exam.endTime = end;
    exam.collegeId = u"c2"_s;
    return exam;
}

// Monday 2 March 2026: two exams at 09:00 to 11:00 and one at 12:00 to 13:30; Tuesday: one.
QList<Exam> fixture()
{
    const QDate monday(2026, 3, 2);
    // The subject holds <, >, & and double quotes: the CSV and clipboard tests expect it
    // unchanged, while the page tests expect it escaped.
    Exam full = examOn(monday, ExamTime(9, 0), ExamTime(11, 0), u"رياضيات <1> & \"جبر\""_s);
    full.studentCount = StudentCount(120);
    full.extraSeats = 6;
    full.collegeId = u"c1"_s;
    full.collegeName = u"الهندسة"_s;
    full.facultyYear = RequiredText(u"الأولى"_s);
    full.program = RequiredText(u"حاسبات"_s);
    full.examTypeName = u"نهائي"_s;
    full.academicYear = u"2025/2026"_s;
    full.creatorName = u"أحمد"_s;
    // The hall name with angle brackets tests escaping in the seat-range cell. The two ranges give
    // 126 seats, the 120 students plus 6 extra.
    full.seatAllocations = {{u"h1"_s, 1, 100, SeatPattern::All, u"قاعة <أ>"_s},
                            {u"h2"_s, 1, 26, SeatPattern::All, u"قاعة ب"_s}};
    // List order matters: position numbers count in this order, and the full exam is the one the
    // tests read as row 1.
    return {full, examOn(monday, ExamTime(9, 0), ExamTime(11, 0), u"فيزياء"_s),
            examOn(monday, ExamTime(12, 0), ExamTime(13, 30), u"كيمياء"_s),
            examOn(monday.addDays(1), ExamTime(9, 0), ExamTime(10, 0), u"أحياء"_s)};
}

// The class attributes of the body's rows and cells, in order.
QStringList classesIn(const QString& html, const QString& tag)
{
    QStringList classes;
    // The pattern only matches a tag whose sole attribute is class, in exactly this form, so the
    // header's bare <tr> and <th> are skipped and only body rows and cells are collected, in
    // document order.
    const QRegularExpression pattern(u"<%1 class=\"([^\"]*)\">"_s.arg(tag));
    for (const QRegularExpressionMatch& match : pattern.globalMatch(html))
        classes << match.captured(1);
    return classes;
}

} // namespace

TEST(ExamScheduleExporter, csvRowsHoldTheHeaderAndOneRowPerExam)
{
    const QList<QStringList> rows = ExamScheduleExporter::buildCsvRows(fixture());
    // One header row plus one row per exam: 1 + 4 = 5.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], (QStringList{u"#"_s, u"اليوم"_s, u"التاريخ"_s, u"وقت البداية"_s, u"وقت النهاية"_s, u"الكلية"_s,
                                    u"الفرقة"_s, u"البرنامج"_s, u"اسم المادة"_s, u"نوع الامتحان"_s, u"نمط التسكين"_s,
                                    u"عدد الطلاب"_s, u"عدد المقاعد"_s, u"نطاق المقاعد"_s, u"العام الدراسي"_s}));
    // The seat count is the students plus the extra seats, 120 + 6 = 126. Each allocation reads
    // "hall: first - last", and allocations are joined with " | ". Times show only the hour when
    // the minutes are zero.
    EXPECT_EQ(rows[1], (QStringList{u"1"_s, u"الاثنين"_s, u"2026-03-02"_s, u"9 ص"_s, u"11 ص"_s, u"الهندسة"_s,
                                    u"الأولى"_s, u"حاسبات"_s, u"رياضيات <1> & \"جبر\""_s, u"نهائي"_s, u"متسلسل"_s,
                                    u"120"_s, u"126"_s, u"قاعة <أ>: 1 - 100 | قاعة ب: 1 - 26"_s, u"2025/2026"_s}));
    // What was not looked up stays empty; no allocation reads "غير محدد".
    EXPECT_EQ(rows[2], (QStringList{u"2"_s,
                                    u"الاثنين"_s,
                                    u"2026-03-02"_s,
                                    u"9 ص"_s,
                                    u"11 ص"_s,
                                    {},
                                    {},
                                    {},
                                    u"فيزياء"_s,
                                    {},
                                    u"متسلسل"_s,
                                    u"30"_s,
                                    u"30"_s,
                                    u"غير محدد"_s,
                                    {}}));
    // At 12:00 only the hour shows. At 13:30 the time becomes 1:30, keeping its minutes because
    // they are not zero, and both carry the mark that the 9 and 11 cells do not.
    EXPECT_EQ(rows[3][3], u"12 م"_s);
    EXPECT_EQ(rows[3][4], u"1:30 م"_s);
    EXPECT_EQ(rows[4][1], u"الثلاثاء"_s);

    // The second argument appends a creator column: 15 + 1 = 16 header cells. An exam without a
    // creator name gets an empty last cell.
    const QList<QStringList> withCreator = ExamScheduleExporter::buildCsvRows(fixture(), true);
    EXPECT_EQ(withCreator[0].size(), 16);
    EXPECT_EQ(withCreator[0].last(), u"بواسطة"_s);
    EXPECT_EQ(withCreator[1].last(), u"أحمد"_s);
    EXPECT_EQ(withCreator[2].last(), QString());

    // An empty list still yields the header row alone.
    EXPECT_EQ(ExamScheduleExporter::buildCsvRows({}), QList<QStringList>{rows[0]});
}

TEST(ExamScheduleExporter, clipboardTextIsTabSeparatedLinesEachEndingInALineFeed)
{
    // Only the full exam and the first bare one are kept, so the whole expected text fits in one
    // comparison.
    const QList<Exam> exams = fixture().mid(0, 2);
    const QString header = u"#\tاليوم\tالتاريخ\tوقت الامتحان\tالكلية\tالفرقة\tالبرنامج\tالمادة\tنوع الامتحان\t"
                           u"نمط التسكين\tعدد الطلاب\tعدد المقاعد\tنطاق المقاعد\tالعام الدراسي"_s;
    // Unlike the CSV, the clipboard joins start and end into one time column (14 columns) and
    // joins allocations with ", ". Every line ends in a line feed, the last one included.
    EXPECT_EQ(ExamScheduleExporter::clipboardText(exams),
              header + u"\n"
                       u"1\tالاثنين\t2026-03-02\t9 ص - 11 ص\tالهندسة\tالأولى\tحاسبات\tرياضيات <1> & \"جبر\"\tنهائي\t"
                       u"متسلسل\t120\t126\tقاعة <أ>: 1 - 100, قاعة ب: 1 - 26\t2025/2026\n"
                       u"2\tالاثنين\t2026-03-02\t9 ص - 11 ص\t\t\t\tفيزياء\t\tمتسلسل\t30\t30\tغير محدد\t\n"_s);
    const QString withCreator = ExamScheduleExporter::clipboardText(exams, true);
    EXPECT_TRUE(withCreator.startsWith(header + u"\tبواسطة\n"_s));
    EXPECT_TRUE(withCreator.contains(u"\t2025/2026\tأحمد\n"_s));
    EXPECT_TRUE(withCreator.endsWith(u"\tغير محدد\t\t\n"_s));
    // An empty list gives just the header line, still ending in a line feed.
    EXPECT_EQ(ExamScheduleExporter::clipboardText({}), header + u'\n');
}

TEST(ExamScheduleExporter, copiedRowsStayOneLineOfTheirCellsWhateverTheNamesHold)
{
    QList<Exam> exams = busyExamSchedule();
    // Each altered value tests one rule. Text starting with =, @ or + gains a leading apostrophe.
    // Tabs and line breaks inside a value become spaces, so each exam stays one line with a fixed
    // number of cells.
    exams[0].subjectName = RequiredText(u"=HYPERLINK(\"http://x\";\"y\")"_s);
    exams[1].collegeName = u"كلية\nالهندسة"_s;
    exams[2].program = RequiredText(u"نظم\tالمعلومات\r\nالإدارية"_s);
    exams[3].seatAllocations[0].hallName = u"@قاعة\t3"_s;
    exams[4].creatorName = u"+20 100 123"_s;

    const QString text = ExamScheduleExporter::clipboardText(exams, true);
    // With the creator column each line has 14 + 1 = 15 cells, and there is one line per exam plus
    // the header.
    expectClipboardGrid(text, exams.size(), 15);
    const QList<QStringList> grid = clipboardGrid(text);
    // Grid row 0 is the header, so grid[1] is exams[0]; column 7 holds the subject.
    EXPECT_EQ(grid[1][7], u"'=HYPERLINK(\"http://x\";\"y\")"_s);
    EXPECT_EQ(grid[2][4], u"كلية الهندسة"_s);
    // The tab and each of the CR and LF characters become one space apiece, which is why two
    // spaces stand before the last word.
    EXPECT_EQ(grid[3][6], u"نظم المعلومات  الإدارية"_s);
    // The hall name starts the range cell, so its leading @ earns the apostrophe even though ": 1
    // - 100" follows it.
    EXPECT_EQ(grid[4][12], u"'@قاعة 3: 1 - 100"_s);
    EXPECT_EQ(grid[5][14], u"'+20 100 123"_s);
    // The position column still counts 4 for the fourth exam, whatever the altered names hold.
    EXPECT_EQ(grid[4][0], u"4"_s);
}

// A printed time stays whole on its line: its mark is held to it by a space that does not break.
TEST(ExamScheduleExporter, rowDataGivesThePrintedDayDateAndTwelveHourRange)
{
    const QList<Exam> exams = fixture();
    struct Case {
        Exam exam;
        ExamScheduleExporter::ScheduleRow expected;
    };
    // Unlike the CSV, the printed range always keeps its minutes (9:00, not 9) and uses U+00A0
    // between each time and its mark.
    const Case cases[] = {
        {exams[0], {exams[0], u"الاثنين"_s, u"2026-03-02"_s, u"9:00\u00A0ص - 11:00\u00A0ص"_s}},
        {exams[2], {exams[2], u"الاثنين"_s, u"2026-03-02"_s, u"12:00\u00A0م - 1:30\u00A0م"_s}},
        {exams[3], {exams[3], u"الثلاثاء"_s, u"2026-03-03"_s, u"9:00\u00A0ص - 10:00\u00A0ص"_s}},
    };
    // ScheduleRow is compared whole, so the exam, day, date and time text must all match.
    for (const Case& c : cases)
        EXPECT_EQ(ExamScheduleExporter::rowData(c.exam), c.expected);
}

class ExamSchedulePageTest : public ::testing::Test {
protected:
    // Renders the page under a fixed title, with the shared branding and an optional subtitle.
    [[nodiscard]] QString html(const QList<Exam>& exams, const QString& subtitle = {}) const
    {
        return ExamScheduleExporter::page(exams, u"نظرة عامة على الاختبارات"_s, subtitle, branding).html();
    }

    // Declared before branding so the folder exists when testPreferences reads it; members are
    // built in declaration order.
    TempFolder folder;
    BrandingService branding{testPreferences(folder)};
    RecordingLauncher launcher;
};

TEST_F(ExamSchedulePageTest, daysAlternateFromWhiteAndEachTimeSlotIsFramed)
{
    const QString page = html(fixture());
    // Monday's three rows share white and Tuesday's row turns gray, so the shade changes with the
    // day, not with each row.
    EXPECT_EQ(classesIn(page, u"tr"_s),
              (QStringList{u"row-bg-white"_s, u"row-bg-white"_s, u"row-bg-white"_s, u"row-bg-gray"_s}));

    // Thirteen cells a row; the position, day and date stay outside the slot's frame.
    const QStringList cells = classesIn(page, u"td"_s);
    // Four exams at 13 cells each; classesIn skips the header cells because they carry no class.
    ASSERT_EQ(cells.size(), 4 * 13);
    struct Row {
        int index;
        QString time;
        QString wrapped;
        QString lastCell;
    };
    // Rows 0 and 1 share the 09:00 slot, so the first opens the frame at the top and the second
    // closes it at the bottom. Rows 2 and 3 are each alone in their slot and take both edges. The
    // time cell carries box-right and the last cell box-left because the page runs right to left.
    const Row rows[] = {
        {0, u"col-nowrap box-top box-right"_s, u"col-wrap box-top"_s, u"col-wrap box-top box-left"_s},
        {1, u"col-nowrap box-bottom box-right"_s, u"col-wrap box-bottom"_s, u"col-wrap box-bottom box-left"_s},
        {2, u"col-nowrap box-top box-bottom box-right"_s, u"col-wrap box-top box-bottom"_s,
         u"col-wrap box-top box-bottom box-left"_s},
        {3, u"col-nowrap box-top box-bottom box-right"_s, u"col-wrap box-top box-bottom"_s,
         u"col-wrap box-top box-bottom box-left"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        // Slicing by 13 relies on classesIn returning cells in document order.
        const QStringList rowCells = cells.mid(row.index * 13, 13);
        EXPECT_EQ(rowCells.mid(0, 3), (QStringList{u"col-no"_s, u"col-nowrap"_s, u"col-nowrap"_s}));
        EXPECT_EQ(rowCells[3], row.time);
        EXPECT_EQ(rowCells[4], row.wrapped);
        EXPECT_EQ(rowCells[12], row.lastCell);
    }
}

TEST_F(ExamSchedulePageTest, cellsShowTheExamWithStoredTextEscaped)
{
    const QString page = html(fixture());
    // The header row is matched whole, labels and their trailing spaces included, so a change to
    // any label fails here.
    EXPECT_TRUE(page.contains(u"<thead><tr><th>#</th><th>اليوم</th><th>التاريخ</th><th>الوقت</th><th>الكلية</th>"
                              u"<th>الفرقة</th><th>البرنامج</th><th>المادة</th><th>نوع </th><th>طلاب </th>"
                              u"<th>مقاعد </th><th>المقاعد</th><th>العام </th></tr></thead>"_s));
    // The stored <, >, & and " appear only as entities.
    EXPECT_TRUE(page.contains(u"<td class=\"col-wrap box-top\">رياضيات &lt;1&gt; &amp; &quot;جبر&quot;</td>"_s));
    // Each allocation sits in its own right-to-left isolate, with the hall name in an inner bdi
    // and the range in a unit span. Allocations are separated by <br>.
    EXPECT_TRUE(page.contains(u"<td class=\"col-wrap box-top\"><bdi dir=\"rtl\"><bdi>قاعة &lt;أ&gt;</bdi>: <span "
                              u"class=\"unit\">1 - 100</span></bdi><br><bdi dir=\"rtl\"><bdi>قاعة ب</bdi>: <span "
                              u"class=\"unit\">1 - 26</span></bdi></td>"_s))
        << "each seat range reads right to left whatever its hall's name, the range one unit";
    // The student count 120 is followed directly by the seat count 126 in the next cell.
    EXPECT_TRUE(page.contains(u">120</td><td class=\"col-nowrap box-top\">126</td>"_s));
    EXPECT_FALSE(page.contains(u"<1>"_s));
    EXPECT_FALSE(page.contains(u"<أ>"_s));
    // Without a looked-up college the page names its id; absent values read "-".
    EXPECT_TRUE(page.contains(
        u"<td class=\"col-wrap box-bottom\"><bdi>c2</bdi></td><td class=\"col-wrap box-bottom\">-</td>"_s));
    // The noon exam is alone in its slot, so its time cell takes the top, bottom and right edges.
    EXPECT_TRUE(page.contains(u"<td class=\"col-nowrap box-top box-bottom box-right\"><span class=\"unit\">"
                              u"12:00\u00A0م - 1:30\u00A0م</span></td>"_s))
        << "a time range is one unit, as a date is";
}

TEST_F(ExamSchedulePageTest, theHeadingCarriesTheBrandingTitleAndSubtitle)
{
    // A valid base64 logo for the right box. The last save argument is not base64, and the
    // expected heading leaves the left logo box empty.
    const QString logo = QString::fromLatin1(QByteArray("logo").toBase64());
    branding.save(u"جامعة <النيل>"_s, u"مركز 'الاختبارات'"_s, u"Exams & Tests"_s, logo, u"not base64!"_s);
    const QString page = html(fixture(), u"امتحانات <الفصل> الأول"_s);
    const qsizetype heading = page.indexOf(u"<div class=\"header-container\">"_s);
    ASSERT_GE(heading, 0);
    // Every branded name is escaped, the single quote as &#39;. The Latin name sits in a
    // left-to-right h3 inside a bdi, and the rule comes before the page title and the escaped
    // subtitle.
    const QString expected =
        u"<div class=\"header-container\">\n"
        u"<div class=\"logo-box logo-right\"><img class=\"logo\" src=\"data:image/jpeg;base64,%1\" "
        u"alt=\"شعار المؤسسة\"></div>\n"
        u"<div class=\"header-titles\">\n<h2>جامعة &lt;النيل&gt;</h2>\n<h2>مركز &#39;الاختبارات&#39;</h2>\n"
        u"<h3 dir=\"ltr\"><bdi>Exams &amp; Tests</bdi></h3>\n<hr class=\"title-rule\">\n<h3>نظرة عامة على "
        u"الاختبارات</h3>\n"
        u"<h3 class=\"subtitle\">امتحانات &lt;الفصل&gt; الأول</h3>\n</div>\n"
        u"<div class=\"logo-box logo-left\"></div>\n</div>"_s.arg(logo);
    // The slice from the heading's start must match character for character.
    EXPECT_EQ(page.mid(heading, expected.size()), expected);
    EXPECT_TRUE(page.contains(u"<title>نظرة عامة على الاختبارات</title>"_s));
    // The heading must come before the table.
    EXPECT_LT(heading, page.indexOf(u"<table>"_s));
}

TEST_F(ExamSchedulePageTest, theHeadingIsolatesTheLatinNamesOfTheBrandingAndThePeriod)
{
    // The mixed names and printedCpp come from the shared test support; no Latin name is given
    // here.
    branding.save(mixedInstitutionName, mixedDepartmentName, {});
    const QString page = ExamScheduleExporter::page(fixture(), u"نظرة عامة"_s, mixedPeriodName, branding).html();
    EXPECT_TRUE(page.contains(u"<h2>مركز الاختبارات الإلكترونية – مختبر "_s + printedCpp + u"</h2>"_s));
    EXPECT_TRUE(page.contains(u"<h2>جامعة الملك عبدالعزيز <bdi>"_s));
    // The Latin token inside the Arabic subtitle is wrapped in a bdi and a unit span, keeping its
    // # on its own side.
    EXPECT_TRUE(page.contains(
        u"<h3 class=\"subtitle\">امتحانات مقرر <bdi><span class=\"unit\">C#</span></bdi> (الفصل الأول)</h3>"_s));
}

TEST_F(ExamSchedulePageTest, aLongScheduleOfLongNamesFitsTheLandscapePaper)
{
    const QString page = html(busyExamSchedule());
    // expectTableFitsItsPaper checks the rendered table against A4 landscape.
    expectTableFitsItsPaper(page, u"A4 landscape"_s);
    // One col per column, thirteen in all, each with a class that sets its width, placed right
    // before the header.
    EXPECT_TRUE(page.contains(u"<colgroup><col class=\"col-position\"><col class=\"col-day\"><col class=\"col-date\">"
                              u"<col class=\"col-time\"><col class=\"col-college\"><col class=\"col-year\">"
                              u"<col class=\"col-program\"><col class=\"col-subject\"><col class=\"col-type\">"
                              u"<col class=\"col-students\"><col class=\"col-seats\"><col class=\"col-ranges\">"
                              u"<col class=\"col-academic-year\"></colgroup>\n<thead>"_s));
    // One body row per exam, so the busy schedule gives 200 rows.
    EXPECT_EQ(page.count(u"<tr class=\"row-bg-"_s), 200);
    // The seat ranges of the 100-character hall wrap inside their column like every other name.
    EXPECT_TRUE(page.contains(u"<td class=\"col-wrap box-top\"><bdi dir=\"rtl\"><bdi>"_s + longHallName +
                              u"</bdi>: <span class=\"unit\">1 - 100</span></bdi><br>"_s));
}

// Printed as Chromium prints it, every mixed name reads in its order and every seat range whole:
// the sheets' text, read in the order the glyphs stand, holds "C++" and never "++C".
TEST_F(ExamSchedulePageTest, printedMixedNamesKeepTheirOrderAndRangesStayWhole)
{
    // Forty exams cycle through three subjects by index % 3 and two hall names by index % 2, so
    // every mix of Arabic-first and Latin-first text gets printed.
    QList<Exam> exams = busyExamSchedule(40);
    const QString subjects[] = {u"البرمجة بلغة C++"_s, u"مقدمة في C#"_s, u"Programming in C++"_s};
    for (qsizetype index = 0; index < exams.size(); ++index) {
        Exam& exam = exams[index];
        exam.subjectName = RequiredText(subjects[index % 3]);
        // The range 61 to 99 has digits that differ when read backwards, so a printed "99 - 61"
        // shows the range drawn whole, first seat on the right.
        exam.seatAllocations = {{u"h1"_s, 61, 99, SeatPattern::All, index % 2 ? u"قاعة A1"_s : u"<Main Campus>"_s}};
    }
    const std::optional<QList<QStringList>> printed = printedSheets({html(exams)});
    if (!printed)
        GTEST_SKIP() << "chromium or pdftotext is not installed";
    // Only the first printed document is read, with its sheets joined line by line.
    const QString text = printed->front().join(u'\n');
    // Counts the exams whose subject contains the token. Two of the three subjects contain "C++",
    // so the expected count follows the cycle.
    const auto named = [&exams](const QString& name) {
        return std::ranges::count_if(exams,
                                     [&name](const Exam& exam) { return exam.subjectName.text().contains(name); });
    };
    EXPECT_EQ(text.count(u"C++"_s), named(u"C++"_s)) << "every Arabic-first and Latin-first name";
    EXPECT_EQ(text.count(u"C#"_s), named(u"C#"_s));
    // These are the forms that would appear if bidirectional layout split a Latin token or flipped
    // its brackets.
    for (const char* reversed : {"++C", "#C", ">Main Campus<"})
        EXPECT_FALSE(text.contains(QLatin1String(reversed))) << reversed;
    // A range on one line, its first seat on the right: drawn "99 - 61".
    EXPECT_EQ(text.count(u"99 - 61"_s), exams.size());
}

TEST_F(ExamSchedulePageTest, withoutBrandingOrListTheHeadingAndHeaderRowStand)
{
    // No branding has been saved and the list is empty, so only the rule and the title remain in
    // the heading.
    const QString page = html({});
    EXPECT_TRUE(page.contains(u"<div class=\"logo-box logo-right\"></div>\n<div class=\"header-titles\">\n"
                              u"<hr class=\"title-rule\">\n<h3>نظرة عامة على الاختبارات</h3>\n</div>\n"
                              u"<div class=\"logo-box logo-left\"></div>"_s));
    EXPECT_FALSE(page.contains(u"subtitle\">"_s));
    // The body is present but empty.
    EXPECT_TRUE(page.contains(u"</tr></thead>\n<tbody>\n</tbody>"_s));
    EXPECT_TRUE(page.startsWith(u"<!DOCTYPE html>\n<html lang=\"ar\" dir=\"rtl\">"_s));
    EXPECT_TRUE(page.contains(u"family=Tajawal:wght@400;500;700;800"_s));
    // The page asks for printing 500 ms after it loads.
    EXPECT_TRUE(page.contains(u"setTimeout(function() { window.print(); }, 500)"_s));
}

TEST_F(ExamSchedulePageTest, printingWritesThePageAndOpensItOrSaysWhyNot)
{
    // No subtitle is given; printSchedule writes the page to exam_schedule.html and hands its path
    // to the launcher.
    const Result<SavedFile> written =
        ExamScheduleExporter::printSchedule(fixture(), u"إدارة الاختبارات"_s, {}, branding, launcher);
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(written->path.endsWith(u"/exam_schedule.html"_s));
    EXPECT_TRUE(written->opened);
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_EQ(launcher.opened.front().toLocalFile(), written->path);
    EXPECT_TRUE(fileText(written->path).contains(u"<h3>إدارة الاختبارات</h3>"_s));

    // The launcher now reports failure. printSchedule still returns the saved file, with the same
    // path and opened false.
    launcher.openResult = false;
    const Result<SavedFile> unopened =
        ExamScheduleExporter::printSchedule(fixture(), u"ثانية"_s, {}, branding, launcher);
    ASSERT_TRUE(unopened.has_value());
    EXPECT_EQ(*unopened, (SavedFile{.path = written->path, .opened = false})) << "the page says where it lies";
    // The page was still replaced, so a second attempt shows the latest list.
    EXPECT_TRUE(fileText(written->path).contains(u"<h3>ثانية</h3>"_s));
}
