/*
 * Turns courses into the rows shared by the CSV export and the clipboard text: a header, then one
 * numbered row per course whose college name is looked up in a given list. The same rows are
 * passed to saveCsvFile under a file name dated today. A separate five-column template, in the
 * column order the import reads, is saved for users to fill in.
 */
#include "features/records/courses/domain/course_csv_exporter.h"

#include <algorithm>

#include "core/export/save_csv_file.h"
#include "core/export/tab_separated_text.h"

using namespace Qt::StringLiterals;

QStringList CourseCsvExporter::header()
{
    return {u"#"_s, u"الكلية"_s, u"البرنامج"_s, u"المستوى"_s, u"كود المقرر"_s, u"اسم المقرر"_s};
}

bool CourseCsvExporter::isCourseCollege(const College& college, const Course& course)
{
    return course.collegeId == college.id;
}

QString CourseCsvExporter::collegeText(const Course& course, const std::vector<College>& colleges)
{
    // A linear search is made for each course, and the first college whose id matches is used.
    const auto college =
        std::ranges::find_if(colleges, [&](const College& candidate) { return isCourseCollege(candidate, course); });
    if (college != colleges.end())
        return college->name.text();
    // An unknown college id is shown as the id itself, and a course with no college gets an empty
    // cell.
    return course.collegeId.value_or(QString());
}

QList<QStringList> CourseCsvExporter::buildRows(const std::vector<Course>& courses,
                                                const std::vector<College>& colleges)
{
    QList<QStringList> rows;
    // One slot is reserved for the header plus one for each course.
    rows.reserve(static_cast<qsizetype>(courses.size()) + 1);
    rows << header();
    qsizetype position = 0;
    for (const Course& course : courses)
        rows << QStringList{QString::number(++position), collegeText(course, colleges),
                            course.programName,          course.levelName,
                            course.courseCode,           course.name};
    return rows;
}

QString CourseCsvExporter::tabSeparatedText(const std::vector<Course>& courses, const std::vector<College>& colleges)
{
    return ::tabSeparatedText(buildRows(courses, colleges));
}

QString CourseCsvExporter::exportFileName(const QDate& day)
{
    return u"courses_export_"_s + day.toString(u"yyyy-MM-dd"_s);
}

QString CourseCsvExporter::templateFileName()
{
    return u"course_import_template"_s;
}

QList<QStringList> CourseCsvExporter::templateRows()
{
    // The template's columns (code, name, level, program, college) are in a different order from
    // the export's. They match the indexes reviewCourseImport reads and the titles
    // firstFieldTooLong reports.
    return {{u"كود المقرر"_s, u"اسم المقرر"_s, u"المستوى"_s, u"البرنامج"_s, u"الكلية"_s}, QStringList(5, QString())};
}

Result<SavedFile> CourseCsvExporter::exportCsv(const std::vector<Course>& courses, const std::vector<College>& colleges)
{
    return saveCsvFile(exportFileName(QDate::currentDate()), buildRows(courses, colleges));
}

Result<SavedFile> CourseCsvExporter::saveTemplate()
{
    return saveCsvFile(templateFileName(), templateRows());
}
