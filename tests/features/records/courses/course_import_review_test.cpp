/*
 * Feeds CSV texts to reviewCourseImport for one chosen college and checks which outcome each text
 * ends in. The summary helper flattens the outcome variant into one line, so table-driven cases
 * can compare a single string. Rows that are ready to import print as slash-joined fields, with
 * the college id or a dash. Separate tests cover the per-field length limit and the row and column
 * it reports, duplicate pairs in a large file, a foreign college that follows duplicates, the
 * confirmation text, and the log lines written while parsing.
 */
#include <gtest/gtest.h>

#include "core/export/csv_writer.h"
#include "features/records/colleges/domain/college.h"
#include "features/records/courses/domain/course_csv_exporter.h"
#include "features/records/courses/domain/course_import_review.h"
#include "support/captured_log.h"

using namespace Qt::StringLiterals;

namespace {

// The college every review runs against. Ready rows show its id c-eng, and each college field must
// equal its name exactly once the field is trimmed.
const College engineering{u"c-eng"_s, RequiredText(u"كلية الهندسة"_s), {}};
// Names the five columns and ends in a newline, so data rows can be appended directly. The review
// skips the first row without checking its texts, as the single-word headers in later cases show.
const QString header = u"كود المقرر,اسم المقرر,المستوى,البرنامج,الكلية\n"_s;

// The outcome in one line: its kind and what it carries.
QString summary(const CourseImportReview& review)
{
    // std::visit with if constexpr picks a branch from the held type at compile time. The final
    // else handles the ready outcome, so any alternative not matched above lands there and must
    // have a rows field.
    return std::visit(
        [](const auto& outcome) -> QString {
            using T = std::decay_t<decltype(outcome)>;
            if constexpr (std::is_same_v<T, CourseImportEmpty>) {
                return u"empty"_s;
            } else if constexpr (std::is_same_v<T, CourseImportNothingValid>) {
                return u"nothing valid"_s;
            } else if constexpr (std::is_same_v<T, CourseImportCollegeMismatch>) {
                return u"mismatch: "_s + outcome.fileCollegeName;
            } else if constexpr (std::is_same_v<T, CourseImportDuplicates>) {
                // Duplicates join with a pipe, so an expected text lists each repeated
                // code-and-program pair once.
                return u"duplicates: "_s + outcome.entries.join(u" | ");
            } else if constexpr (std::is_same_v<T, CourseImportUnreadable>) {
                return u"unreadable"_s;
            } else if constexpr (std::is_same_v<T, CourseImportFieldTooLong>) {
                // row is counted from one with the header as row 1. column is the header title for
                // the five read columns and a numbered label beyond them.
                return u"too long: row %1, "_s.arg(outcome.row) + outcome.column;
            } else {
                QStringList rows;
                // A row without a college id prints a dash, so an unset id can be told apart from
                // an empty one.
                for (const CourseImportRow& row : outcome.rows)
                    rows << QStringList{row.courseCode, row.name, row.levelName, row.programName,
                                        row.collegeId.value_or(u"-"_s)}
                                .join(u'/');
                return u"ready: "_s + rows.join(u" | ");
            }
        },
        review);
}

// Each case pairs an input text with its expected summary. The what label is streamed into a
// failure so the failing case is named.
TEST(CourseImportReviewTest, filesEndInTheirDescribedOutcome)
{
    struct Case {
        const char* what;
        QString text;
        QString outcome;
    };
    // A header alone is empty, the same as no text. Rows with fewer than five fields, or with a
    // blank code or name after trimming, are dropped; if none remain the outcome is nothing valid
    // rather than empty. A blank level is kept. A mismatch names the foreign college as written.
    // Duplicates are keyed on code and program as a pair, so A_1 with x and A with 1_x stay apart.
    const Case cases[] = {
        {"nothing", u""_s, u"empty"_s},
        {"header only", header, u"empty"_s},
        {"one course", header + u"MS 101,رياضيات,الأول,فارم دى,كلية الهندسة"_s,
         u"ready: MS 101/رياضيات/الأول/فارم دى/c-eng"_s},
        {"crlf line ends and a blank last line", header + u"A,n,l,p,كلية الهندسة\r\nB,m,l,p,كلية الهندسة\r\n"_s,
         u"ready: A/n/l/p/c-eng | B/m/l/p/c-eng"_s},
        {"short rows are skipped, long rows read from their first five fields",
         header + u"X,n,l,p\nA,n,l,p,كلية الهندسة,extra,more"_s, u"ready: A/n/l/p/c-eng"_s},
        {"numbers stay texts, a quoted comma is one field", header + u"0101,\"جبر, خطي\",l,p,كلية الهندسة"_s,
         u"ready: 0101/جبر, خطي/l/p/c-eng"_s},
        {"fields are trimmed; a college with spaces around matches", header + u"  A , n ,  , p ,  كلية الهندسة  "_s,
         u"ready: A/n//p/c-eng"_s},
        {"rows without code or name are skipped", header + u",n,l,p,كلية الهندسة\nA, ,l,p,كلية الهندسة"_s,
         u"nothing valid"_s},
        {"the unchanged template", CsvWriter::encode(CourseCsvExporter::templateRows()), u"nothing valid"_s},
        {"another college", header + u"A,n,l,p,كلية الهندسة\nB,n,l,p,كلية الطب"_s, u"mismatch: كلية الطب"_s},
        {"letter case counts", u"h\nA,n,l,p,Engineering"_s, u"mismatch: Engineering"_s},
        {"another Arabic letter form", header + u"A,n,l,p,كلية الهندسه"_s, u"mismatch: كلية الهندسه"_s},
        {"the same code in one program, listed once",
         header + u"A,n,l,p,كلية الهندسة\nA,m,l,p,كلية الهندسة\nA,k,l,p,كلية الهندسة"_s,
         u"duplicates: كود: A، برنامج: p"_s},
        {"the same code in two programs is no duplicate", header + u"A,n,l,p,كلية الهندسة\nA,n,l,q,كلية الهندسة"_s,
         u"ready: A/n/l/p/c-eng | A/n/l/q/c-eng"_s},
        {"code and program are compared as a pair", header + u"A_1,n,l,x,كلية الهندسة\nA,n,l,1_x,كلية الهندسة"_s,
         u"ready: A_1/n/l/x/c-eng | A/n/l/1_x/c-eng"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(summary(reviewCourseImport(c.text, engineering)), c.outcome) << c.what;
}

// A field over 500 characters stops the import before any other outcome, naming its row (the header
// being row 1) and its column, however long it is.
TEST(CourseImportReviewTest, aFieldTooLongIsRefusedWithItsRowAndColumn)
{
    // Exactly 500 characters is the longest field accepted; one more character crosses the limit.
    const QString longest = QString(500, u'م');
    const QString tooLong = longest + u'م';
    // A 10 MB field checks that the refusal does not depend on how far a field runs past the
    // limit.
    const QString tenMegabytes = QString(10 * 1024 * 1024, u'x');
    struct Case {
        const char* what;
        QString text;
        QString outcome;
    };
    // Length is checked before the college match, even when an earlier row already names another
    // college. The check covers the header and columns past the fifth. The quoted field holds 300,
    // a newline and 300 more, 601 characters in one field, so the row number stays 2.
    const Case cases[] = {
        {"500 characters are taken", header + u"A,"_s + longest + u",l,p,كلية الهندسة"_s,
         u"ready: A/"_s + longest + u"/l/p/c-eng"_s},
        {"a name of 501", header + u"A,"_s + tooLong + u",l,p,كلية الهندسة"_s, u"too long: row 2, اسم المقرر"_s},
        {"a 10 MB college in row 3, where it would also be another college",
         header + u"A,n,l,p,كلية الهندسة\nB,n,l,p,"_s + tenMegabytes, u"too long: row 3, الكلية"_s},
        {"in the header", u"h,"_s + tooLong + u"\nA,n,l,p,كلية الهندسة"_s, u"too long: row 1, اسم المقرر"_s},
        {"in a column the import does not read", header + u"A,n,l,p,كلية الهندسة,"_s + tooLong,
         u"too long: row 2, العمود 6"_s},
        {"before a mismatch of an earlier row", header + u"A,n,l,p,كلية الطب\nB,"_s + tooLong + u",l,p,x"_s,
         u"too long: row 3, اسم المقرر"_s},
        {"quoted, over several lines",
         header + u"A,\""_s + QString(300, u'a') + u"\n"_s + QString(300, u'b') + u"\",l,p,كلية الهندسة"_s,
         u"too long: row 2, اسم المقرر"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(summary(reviewCourseImport(c.text, engineering)), c.outcome) << c.what;
    // message() is built from the row and column alone, so it can be checked without a file.
    EXPECT_EQ(CourseImportFieldTooLong({.row = 7, .column = u"الكلية"_s}).message(),
              u"الحقل في السطر 7، العمود \"الكلية\"، أطول من 500 حرف.\n\nلم يتم استيراد أي بيانات، يرجى التحقق "
              u"وإعادة الرفع."_s);
}

// Every pair of a large file is found and listed once, in the order of the file.
TEST(CourseImportReviewTest, duplicatesOfALargeFileAreListedOnceEach)
{
    // 20000 courses, each written in three rows with the same code and program, make 40000
    // repeated rows. The review must still list each pair once: 20000 entries, from C0 to C19999.
    QString text = header;
    for (int course = 0; course < 20000; ++course)
        text += u"C%1,n,l,p,كلية الهندسة\nC%1,m,l,p,كلية الهندسة\nC%1,k,l,p,كلية الهندسة\n"_s.arg(course);
    const CourseImportReview review = reviewCourseImport(text, engineering);
    ASSERT_TRUE(std::holds_alternative<CourseImportDuplicates>(review));
    const QStringList& entries = std::get<CourseImportDuplicates>(review).entries;
    ASSERT_EQ(entries.size(), 20000);
    EXPECT_EQ(entries.front(), u"كود: C0، برنامج: p"_s);
    EXPECT_EQ(entries.back(), u"كود: C19999، برنامج: p"_s);
}

// Code A in program p repeats in rows 2 and 3, and a foreign college appears only in the last row.
// The expected mismatch shows that the foreign college decides the outcome although the duplicates
// come earlier.
TEST(CourseImportReviewTest, aForeignCollegeAfterDuplicatesStillStopsTheImport)
{
    QString text = header + u"A,n,l,p,كلية الهندسة\nA,n,l,p,كلية الهندسة\n"_s;
    for (int row = 4; row < 10; ++row)
        text += u"C%1,n,l,p,كلية الهندسة\n"_s.arg(row);
    text += u"Z,n,l,p,كلية العلوم\n"_s;
    const CourseImportReview review = reviewCourseImport(text, engineering);
    ASSERT_TRUE(std::holds_alternative<CourseImportCollegeMismatch>(review));
    EXPECT_EQ(
        std::get<CourseImportCollegeMismatch>(review).message(),
        u"لقد اخترت الكلية \"كلية الهندسة\" من النظام، ولكن الملف المرفوع يحتوي على الكلية \"كلية العلوم\" في أحد "
        u"الأسطر.\n\nلم يتم استيراد أي بيانات، يرجى التحقق وإعادة الرفع."_s);
}

// The count in the confirmation is the number of accepted rows, 3000 here, followed by the
// selected college's name.
TEST(CourseImportReviewTest, theConfirmationCountsTheRowsForTheCollege)
{
    QString text = header;
    for (int row = 0; row < 3000; ++row)
        text += u"C%1,n,l,p,كلية الهندسة\n"_s.arg(row);
    const CourseImportReview review = reviewCourseImport(text, engineering);
    ASSERT_TRUE(std::holds_alternative<CourseImportReady>(review));
    EXPECT_EQ(std::get<CourseImportReady>(review).message(),
              u"تم التعرف على 3000 مقرر بنجاح لـ كلية الهندسة.\nهل تريد الاستمرار بإضافة هذه المقررات للنظام؟"_s);
}

// The first row has two fields and the second has five. The log reports both counts, and the file
// is not rejected at this stage.
TEST(CourseImportReviewTest, logsItsProgress)
{
    CapturedLog log;
    const QString text = u"h1,h2\nA,n,l,p,كلية الهندسة"_s;
    (void)reviewCourseImport(text, engineering);
    for (const QString& line :
         {u"=== Start CSV Processing ==="_s, u"CSV String length: %1"_s.arg(text.size()),
          u"Raw CSV Content: h1,h2\nA,n"_s, u"Parsed rows count: 2"_s, u"First row length: 2, content: [h1, h2]"_s,
          u"Second row length: 5, content: [A, n, l, p, كلية الهندسة]"_s,
          u"Target college selected in app: كلية الهندسة"_s})
        EXPECT_TRUE(log.contains(line)) << line.toStdString();
}

} // namespace
