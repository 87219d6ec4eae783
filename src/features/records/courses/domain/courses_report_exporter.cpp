/*
 * Builds the printable course list from the same rows the CSV export produces. The exporter's
 * first row becomes the table header and the remaining rows form the body, each cell tagged with
 * the matching entry of columnClasses. printCourses wraps page() and hands the finished page to
 * openPrintablePage, which writes it and reports the outcome.
 */
#include "features/records/courses/domain/courses_report_exporter.h"

#include "core/export/branding_header.h"
#include "features/records/courses/domain/course_csv_exporter.h"

using namespace Qt::StringLiterals;

namespace {

// One class per column of the export's rows, named by the course list's style sheet with its width.
const QStringList columnClasses{u"col-position"_s, u"col-college"_s, u"col-program"_s,
                                u"col-level"_s,    u"col-code"_s,    u"col-name"_s};
// Position of the code column among the six classes: position 0, college 1, program 2, level 3,
// code 4, name 5. It is 4, and it is passed to htmlRows as the single column index it receives;
// reordering the list moves this index with it.
const qsizetype codeColumn = columnClasses.indexOf(u"col-code"_s);

} // namespace

// Used twice on each page: as the document title and as the text of the branding heading.
QString CoursesReportExporter::title()
{
    return u"قائمة المقررات الدراسية"_s;
}

PrintablePage CoursesReportExporter::page(const std::vector<Course>& courses, const std::vector<College>& colleges)
{
    // The rows come from the CSV exporter, so the printed columns and the CSV columns stay the
    // same.
    QList<QStringList> rows = CourseCsvExporter::buildRows(courses, colleges);
    // Removing the first row leaves only course rows for the body, while the header goes to the
    // table's head.
    const QStringList header = rows.takeFirst();
    return {.fileName = u"courses.html"_s,
            .title = title(),
            .webFonts = u"family=Inter:wght@400;600;700"_s,
            .styleSheet = printStyleSheet(u"courses"),
            .heading = buildBrandingHeader(title()),
            .body = htmlTable(header, htmlRows(rows, {codeColumn}), columnClasses)};
}

Result<SavedFile> CoursesReportExporter::printCourses(const std::vector<Course>& courses,
                                                      const std::vector<College>& colleges)
{
    // The Result carries either the saved file or the reason the page could not be written;
    // nothing is retried here.
    return openPrintablePage(page(courses, colleges));
}
