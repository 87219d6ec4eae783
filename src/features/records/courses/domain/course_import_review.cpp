/*
 * Judges a course CSV for one chosen college and returns exactly one outcome of
 * CourseImportReview, along with the fixed texts each outcome shows. The text is read as UTF-8,
 * its line endings are normalised and it is parsed. An over-long field is checked first, then the
 * row count, then each data row in order for its college, and finally duplicates and emptiness.
 * Only CourseImportReady carries rows to store, each given the chosen college's id. Progress goes
 * to the debug log along the way.
 */
#include "features/records/courses/domain/course_import_review.h"

#include <optional>
#include <utility>

#include <QSet>

#include <QDebug>

#include "core/export/csv_reader.h"
#include "features/records/colleges/domain/college.h"
#include "features/records/courses/domain/course_csv_exporter.h"

using namespace Qt::StringLiterals;

namespace {

// Rows with fewer fields than code, name, level, program and college are skipped.
constexpr qsizetype importedFieldCount = 5;
constexpr qsizetype loggedContentLength = 100;

void logReview(const QString& line)
{
    qDebug().noquote() << line;
}

void logReceived(const QString& text)
{
    logReview(u"=== Start CSV Processing ==="_s);
    logReview(u"CSV String length: %1"_s.arg(text.size()));
    // A text of 150 characters logs only its first 100, while one of 40 is logged in full.
    if (text.size() >= loggedContentLength)
        logReview(u"Raw CSV Content (First 100 chars): "_s + text.left(loggedContentLength));
    else
        logReview(u"Raw CSV Content: "_s + text);
}

void logParsed(const QList<QStringList>& rows)
{
    logReview(u"Parsed rows count: %1"_s.arg(rows.size()));
    // Only the first two rows are logged, and only those that exist.
    const std::pair<qsizetype, QString> shown[] = {{0, u"First"_s}, {1, u"Second"_s}};
    for (const auto& [index, ordinal] : shown) {
        if (index < rows.size())
            logReview(u"%1 row length: %2, content: [%3]"_s.arg(ordinal)
                          .arg(rows[index].size())
                          .arg(rows[index].join(u", ")));
    }
}

// The first field too long to import, in the order of the file; it is looked for before anything
// else of the file is read, logged or shown.
std::optional<CourseImportFieldTooLong> firstFieldTooLong(const QList<QStringList>& rows)
{
    for (qsizetype row = 0; row < rows.size(); ++row) {
        for (qsizetype column = 0; column < rows[row].size(); ++column) {
            // Length is counted in QString code units, so a field of exactly maxLength is
            // accepted.
            if (rows[row][column].size() <= CourseImportFieldTooLong::maxLength)
                continue;
            // Column names come from the import template's header, so index 0 reports the code's
            // title. A column past the template's five gets a numbered label, such as 7 for index
            // 6.
            const QStringList titles = CourseCsvExporter::templateRows().front();
            // row + 1 counts the header as row 1, so a field in the first data row is reported as
            // row 2.
            return CourseImportFieldTooLong{row + 1,
                                            column < titles.size() ? titles[column] : u"العمود %1"_s.arg(column + 1)};
        }
    }
    return std::nullopt;
}

} // namespace

QString CourseImportFieldTooLong::title()
{
    return u"حقل أطول من المسموح!"_s;
}

QString CourseImportFieldTooLong::message() const
{
    return u"الحقل في السطر %1، العمود \"%2\"، أطول من %3 حرف.\n\n"
           u"لم يتم استيراد أي بيانات، يرجى التحقق وإعادة الرفع."_s.arg(row)
               .arg(column)
               .arg(maxLength);
}

QString CourseImportEmpty::message()
{
    return u"الملف فارغ أو لا يحتوي على بيانات"_s;
}

QString CourseImportCollegeMismatch::title()
{
    return u"خطأ في المطابقة!"_s;
}

QString CourseImportCollegeMismatch::message() const
{
    return u"لقد اخترت الكلية \"%1\" من النظام، ولكن الملف المرفوع يحتوي على الكلية \"%2\" في أحد الأسطر.\n\n"
           u"لم يتم استيراد أي بيانات، يرجى التحقق وإعادة الرفع."_s.arg(chosenCollegeName, fileCollegeName);
}

QString CourseImportDuplicates::title()
{
    return u"الملف يحتوي على تكرارات!"_s;
}

QString CourseImportDuplicates::message()
{
    return u"لقد تم العثور على مقررات مكررة داخل ملف الـ CSV المرفوع (تم تكرار نفس كود المقرر في نفس البرنامج). "
           u"يرجى تنظيف الملف قبل الرفع."_s;
}

QString CourseImportDuplicates::listHeading()
{
    return u"المقررات المكررة المكتشفة:"_s;
}

QString CourseImportNothingValid::message()
{
    return u"لم يتم العثور على مقررات صالحة للإدراج"_s;
}

QString CourseImportUnreadable::message() const
{
    if (notUtf8)
        return u"ترميز الملف ليس UTF-8. افتح الملف في برنامج الجداول واحفظه بنوع \"CSV UTF-8\"، ثم استورده مرة أخرى"_s;
    return u"حدث خطأ أثناء قراءة الملف"_s;
}

QString CourseImportReady::title()
{
    return u"تأكيد الاستيراد"_s;
}

QString CourseImportReady::message() const
{
    return u"تم التعرف على %1 مقرر بنجاح لـ %2.\nهل تريد الاستمرار بإضافة هذه المقررات للنظام؟"_s.arg(rows.size())
        .arg(collegeName);
}

CourseImportReview reviewCourseImport(const QString& text, const College& college)
{
    logReceived(text);
    QString unixText = text;
    // Windows line endings become \n before parsing, so the reader sees only one kind of line
    // break.
    unixText.replace(u"\r\n"_s, u"\n"_s);
    const QList<QStringList> rows = CsvReader::parse(unixText);
    // The length check runs before logParsed, so an over-long field never reaches the log.
    if (std::optional<CourseImportFieldTooLong> tooLong = firstFieldTooLong(rows))
        return *tooLong;
    logParsed(rows);
    // An empty text, or a header alone, gives CourseImportEmpty.
    if (rows.size() < 2)
        return CourseImportEmpty{};

    const QString collegeName = college.name.text();
    logReview(u"Target college selected in app: "_s + collegeName);
    CourseImportReady ready{collegeName, {}};
    CourseImportDuplicates duplicates;
    // Code and program as a pair, so no code or program that holds the joining text can pair up
    // two different courses; hashed, so the check takes one step a row however many repeat.
    QSet<std::pair<QString, QString>> seen;
    QSet<std::pair<QString, QString>> reported;
    // Starting at index 1 skips the header row without looking at its content.
    for (qsizetype index = 1; index < rows.size(); ++index) {
        const QStringList& row = rows[index];
        // Short rows, and rows missing a code or a name, are skipped silently. They count neither
        // as courses nor as duplicates.
        if (row.size() < importedFieldCount)
            continue;
        const QString code = row[0].trimmed();
        const QString name = row[1].trimmed();
        const QString level = row[2].trimmed();
        const QString program = row[3].trimmed();
        const QString rowCollege = row[4].trimmed();
        if (code.isEmpty() || name.isEmpty())
            continue;
        // Names are compared exactly after trimming. The first row naming another college ends the
        // review at once, even if duplicates were already found.
        if (rowCollege != collegeName)
            return CourseImportCollegeMismatch{collegeName, rowCollege};
        const std::pair<QString, QString> key{code, program};
        // For example, three rows with code C1 in program P give one entry, because reported stops
        // later repeats from being listed again. C1 in another program is not a duplicate.
        if (seen.contains(key)) {
            if (!reported.contains(key)) {
                reported.insert(key);
                duplicates.entries << u"كود: %1، برنامج: %2"_s.arg(code, program);
            }
        } else {
            seen.insert(key);
        }
        // Repeated rows are still added to ready; this only matters when duplicates stays empty,
        // since any duplicate returns before ready does.
        ready.rows.push_back(
            {.courseCode = code, .name = name, .levelName = level, .collegeId = college.id, .programName = program});
    }
    // Duplicates are reported before emptiness, and only once every row has passed the college
    // check.
    if (!duplicates.entries.isEmpty())
        return duplicates;
    if (ready.rows.empty())
        return CourseImportNothingValid{};
    return ready;
}

CourseImportReview reviewCourseImportFile(const QString& path, const College& college)
{
    const std::expected<QString, CsvReadFailure> text = CsvReader::readUtf8File(path);
    // Any read failure other than NotUtf8 gets the general message for an unreadable file.
    if (!text)
        return CourseImportUnreadable{.notUtf8 = text.error() == CsvReadFailure::NotUtf8};
    return reviewCourseImport(*text, college);
}
