/*
 * Turns an exam list into CSV rows, tab-separated clipboard text or a printable HTML page. The CSV
 * and clipboard paths share exportRow and differ only by a RowForm, which decides whether the time
 * takes one cell or two and how seat ranges are joined. For the page, each exam first becomes a
 * ScheduleRow with its day name, date and time-range texts. bodyRows then compares neighbouring
 * rows to shade day groups and frame time slots. printSchedule hands the finished page to
 * openPrintablePage.
 */
#include "features/exams/export/exam_schedule_exporter.h"

#include <QTime>

#include "core/date_time_texts.h"
#include "core/export/branding_header.h"
#include "core/export/branding_service.h"
#include "core/export/tab_separated_text.h"
#include "core/service_locator.h"
#include "features/exams/domain/exam_texts.h"
#include "platform/external_launcher.h"

using namespace Qt::StringLiterals;

namespace {

const QString creatorHeader = u"بواسطة"_s;

QString textOf(const std::optional<RequiredText>& text)
{
    return text ? text->text() : QString();
}

// Lets the printed page show a placeholder such as "-" for an empty value.
QString textOr(const QString& text, const QString& absent)
{
    return text.isEmpty() ? absent : text;
}

// Reduces the ExamTime to a QTime of hour and minute so the shared clock formatters can take it.
QTime clockOf(const ExamTime& time)
{
    return QTime(time.hour(), time.minute());
}

// "9:00 ص" with a space that does not break.
QString printedClock(const ExamTime& time)
{
    // This keeps a narrow time column from wrapping between the clock and what follows it.
    return formatClockTime(clockOf(time)).replace(u' ', QChar::Nbsp);
}

QString dateOf(const Exam& exam)
{
    // Both the printed date cell and the day grouping in bodyRows compare this text, so all exams
    // on one day must give the same string.
    return exam.examDate.day().toString(u"yyyy-MM-dd"_s);
}

QString seatRangesJoined(const Exam& exam, const QString& separator)
{
    // seatRangesText gives one range per line. A CSV or clipboard cell needs them on one line, so
    // the newlines become the form's separator.
    return seatRangesText(exam).split(u'\n').join(separator);
}

// The cells of one exam: the CSV gives the start and the end a cell each and the clipboard one
// between them, and each joins the seat ranges with its own separator.
struct RowForm {
    bool timeInOneCell;
    QString rangeSeparator;
};

QStringList exportRow(const Exam& exam, int position, const RowForm& form, bool includeCreatedBy)
{
    const QString start = formatArabicTime(clockOf(exam.startTime));
    const QString end = formatArabicTime(clockOf(exam.endTime));
    QStringList row{QString::number(position), examWeekdayName(exam.examDate.day()), dateOf(exam)};
    // Clipboard rows join start and end in one cell with " - ", while CSV rows give each its own
    // cell; that is why the CSV header has one more time column.
    if (form.timeInOneCell)
        row << start + u" - "_s + end;
    else
        row << start << end;
    // Absent optional values become empty cells so every row keeps the header's column count.
    row << exam.collegeName.value_or(QString()) << textOf(exam.facultyYear) << textOf(exam.program)
        << exam.subjectName.text() << exam.examTypeName.value_or(QString()) << seatingPatternLabel(exam)
        << QString::number(exam.studentCount.raw()) << QString::number(exam.seatCount())
        << seatRangesJoined(exam, form.rangeSeparator) << exam.academicYear.value_or(QString());
    // The creator cell must be added exactly when withCreator adds its header, or the columns
    // would shift.
    if (includeCreatedBy)
        row << exam.creatorName.value_or(QString());
    return row;
}

const RowForm csvForm{.timeInOneCell = false, .rangeSeparator = u" | "_s};
const RowForm clipboardForm{.timeInOneCell = true, .rangeSeparator = u", "_s};

QStringList withCreator(QStringList headers, bool includeCreatedBy)
{
    if (includeCreatedBy)
        headers << creatorHeader;
    return headers;
}

// The heading: the main logo, the names, the title and subtitle, the secondary logo. A logo is
// placed only when its stored text is valid Base64; an empty block keeps its width.
QString scheduleHeading(const QString& title, const QString& subtitle, const BrandingService& branding)
{
    // The English department name goes through leftToRightHtmlElement, unlike the other names, and
    // a rule separates the branding names from the title and subtitle.
    const QString titles =
        optionalHtmlElement(branding.mainOrgName(), u"h2") + optionalHtmlElement(branding.deptName(), u"h2") +
        leftToRightHtmlElement(branding.deptNameEn(), u"h3") + u"<hr class=\"title-rule\">\n"_s +
        optionalHtmlElement(title, u"h3") + optionalHtmlElement(subtitle, u"h3", u" class=\"subtitle\"");
    // The main logo fills the right box and is declared as JPEG; the secondary logo fills the left
    // box and is declared as PNG.
    return u"<div class=\"header-container\">\n"
           u"<div class=\"logo-box logo-right\">%1</div>\n"
           u"<div class=\"header-titles\">\n%2</div>\n"
           u"<div class=\"logo-box logo-left\">%3</div>\n</div>"_s.arg(
               logoImage(branding.mainLogo(), u"image/jpeg", u"شعار المؤسسة", u"logo"), titles,
               logoImage(branding.secondaryLogo(), u"image/png", u"شعار الإدارة", u"logo"));
}

// The printed table has no creator column and a single time column, so these thirteen headers must
// stay in step with the thirteen cells bodyRows writes and the thirteen classes below.
const QStringList printedHeaders{u"#"_s,      u"اليوم"_s,    u"التاريخ"_s, u"الوقت"_s, u"الكلية"_s,
                                 u"الفرقة"_s, u"البرنامج"_s, u"المادة"_s,  u"نوع "_s,  u"طلاب "_s,
                                 u"مقاعد "_s, u"المقاعد"_s,  u"العام "_s};
// One class per printed column, named by the schedule's style sheet with its width.
const QStringList printedColumnClasses{u"col-position"_s,     u"col-day"_s,      u"col-date"_s,    u"col-time"_s,
                                       u"col-college"_s,      u"col-year"_s,     u"col-program"_s, u"col-subject"_s,
                                       u"col-type"_s,         u"col-students"_s, u"col-seats"_s,   u"col-ranges"_s,
                                       u"col-academic-year"_s};

// Two rows share a slot when both their date text and their time-range text match.
bool sameSlot(const ExamScheduleExporter::ScheduleRow& a, const ExamScheduleExporter::ScheduleRow& b)
{
    return a.formattedDate == b.formattedDate && a.timeRange == b.timeRange;
}

// The content is inserted unescaped, so callers pass text they have already escaped or built as
// HTML.
QString cell(const QString& classes, const QString& content)
{
    return u"<td class=\"%1\">%2</td>"_s.arg(classes, content);
}

// One line per seat range, right to left as on screen whatever the hall's name ("Main Hall <B>"
// keeps its own order), the range itself never broken.
QString printedSeatRanges(const Exam& exam)
{
    // With no stored allocations, the plain range text is escaped as one block instead.
    if (exam.seatAllocations.isEmpty())
        return escapeHtml(seatRangesText(exam));
    QStringList lines;
    // Each line is a right-to-left bdi holding the isolated hall name and the range kept as one
    // unit, so a Latin hall name cannot reorder the line.
    for (const ExamSeatAllocation& allocation : exam.seatAllocations)
        lines.append(u"<bdi dir=\"rtl\">%1: %2</bdi>"_s.arg(isolatedHtml(shownHallName(allocation)),
                                                            unitHtml(seatRangeText(allocation))));
    return lines.join(u"<br>"_s);
}

// Each exam's time slot, through the academic year, is framed: the frame opens on the slot's
// first row and closes on its last. Day groups alternate white and grey, the first white.
QString bodyRows(const QList<ExamScheduleExporter::ScheduleRow>& rows)
{
    QString html;
    // Starts true so the first row's flip makes it white.
    bool gray = true;
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const ExamScheduleExporter::ScheduleRow& row = rows[index];
        const Exam& exam = row.exam;
        // The shade flips on each change of date, so days alternate only when the rows arrive
        // grouped by date. For example, dates A, A, B, C shade white, white, grey, white.
        if (index == 0 || row.formattedDate != rows[index - 1].formattedDate)
            gray = !gray;
        // A row opens the frame when its slot differs from the previous row's and closes it when
        // it differs from the next. For example, slots X, X, Y give top, bottom, then top and
        // bottom.
        const bool top = index == 0 || !sameSlot(row, rows[index - 1]);
        const bool bottom = index == rows.size() - 1 || !sameSlot(row, rows[index + 1]);
        const QString box = QString(top ? u" box-top"_s : QString()) + (bottom ? u" box-bottom"_s : QString());
        const QString wrap = u"col-wrap"_s + box;
        const QString nowrap = u"col-nowrap"_s + box;
        html += gray ? u"<tr class=\"row-bg-gray\">"_s : u"<tr class=\"row-bg-white\">"_s;
        // The frame classes sit only on the cells from the time through the academic year, with
        // box-right on the time and box-left on the last cell. The position, day and date cells
        // stay outside the frame. The number is the row's place in the list, and an empty college
        // name falls back to the college id.
        html += cell(u"col-no"_s, QString::number(index + 1)) + cell(u"col-nowrap"_s, escapeHtml(row.dayName)) +
                cell(u"col-nowrap"_s, unitHtml(row.formattedDate)) +
                cell(nowrap + u" box-right"_s, unitHtml(row.timeRange)) +
                cell(wrap, latinNamesIsolatedHtml(textOr(exam.collegeName.value_or(QString()), exam.collegeId))) +
                cell(wrap, latinNamesIsolatedHtml(textOr(textOf(exam.facultyYear), u"-"_s))) +
                cell(wrap, latinNamesIsolatedHtml(textOr(textOf(exam.program), u"-"_s))) +
                cell(wrap, latinNamesIsolatedHtml(exam.subjectName.text())) +
                cell(wrap, latinNamesIsolatedHtml(textOr(exam.examTypeName.value_or(QString()), u"-"_s))) +
                cell(nowrap, QString::number(exam.studentCount.raw())) +
                cell(nowrap, QString::number(exam.seatCount())) + cell(wrap, printedSeatRanges(exam)) +
                cell(wrap + u" box-left"_s, unitHtml(textOr(exam.academicYear.value_or(QString()), u"-"_s)));
        html += u"</tr>\n"_s;
    }
    return html;
}

} // namespace

QList<QStringList> ExamScheduleExporter::buildCsvRows(const QList<Exam>& exams, bool includeCreatedBy)
{
    // Separate start and end time columns match csvForm.
    QList<QStringList> rows{
        withCreator({u"#"_s, u"اليوم"_s, u"التاريخ"_s, u"وقت البداية"_s, u"وقت النهاية"_s, u"الكلية"_s, u"الفرقة"_s,
                     u"البرنامج"_s, u"اسم المادة"_s, u"نوع الامتحان"_s, u"نمط التسكين"_s, u"عدد الطلاب"_s,
                     u"عدد المقاعد"_s, u"نطاق المقاعد"_s, u"العام الدراسي"_s},
                    includeCreatedBy)};
    for (qsizetype index = 0; index < exams.size(); ++index)
        rows << exportRow(exams[index], int(index + 1), csvForm, includeCreatedBy);
    return rows;
}

QString ExamScheduleExporter::clipboardText(const QList<Exam>& exams, bool includeCreatedBy)
{
    QList<QStringList> rows{withCreator({u"#"_s, u"اليوم"_s, u"التاريخ"_s, u"وقت الامتحان"_s, u"الكلية"_s, u"الفرقة"_s,
                                         u"البرنامج"_s, u"المادة"_s, u"نوع الامتحان"_s, u"نمط التسكين"_s,
                                         u"عدد الطلاب"_s, u"عدد المقاعد"_s, u"نطاق المقاعد"_s, u"العام الدراسي"_s},
                                        includeCreatedBy)};
    for (qsizetype index = 0; index < exams.size(); ++index)
        rows << exportRow(exams[index], int(index + 1), clipboardForm, includeCreatedBy);
    return tabSeparatedText(rows);
}

ExamScheduleExporter::ScheduleRow ExamScheduleExporter::rowData(const Exam& exam)
{
    // formattedDate and timeRange are the texts bodyRows compares to group days and frame slots.
    return {.exam = exam,
            .dayName = examWeekdayName(exam.examDate.day()),
            .formattedDate = dateOf(exam),
            .timeRange = printedClock(exam.startTime) + u" - "_s + printedClock(exam.endTime)};
}

PrintablePage ExamScheduleExporter::page(const QList<Exam>& exams, const QString& title, const QString& subtitle,
                                         const BrandingService& branding)
{
    QList<ScheduleRow> rows;
    rows.reserve(exams.size());
    for (const Exam& exam : exams)
        rows << rowData(exam);
    // The table cells use class names from the exam_schedule style sheet, and the page asks to
    // print after a delay.
    return {.fileName = printFileName,
            .title = title,
            .webFonts = u"family=Tajawal:wght@400;500;700;800"_s,
            .styleSheet = printStyleSheet(u"exam_schedule"),
            .heading = scheduleHeading(title, subtitle, branding),
            .body = htmlTable(printedHeaders, bodyRows(rows), printedColumnClasses),
            .print = PrintablePage::Print::AfterDelay};
}

Result<SavedFile> ExamScheduleExporter::printSchedule(const QList<Exam>& exams, const QString& title,
                                                      const QString& subtitle, const BrandingService& branding,
                                                      ExternalLauncher& launcher)
{
    return openPrintablePage(page(exams, title, subtitle, branding), launcher);
}

Result<SavedFile> ExamScheduleExporter::printSchedule(const QList<Exam>& exams, const QString& title,
                                                      const QString& subtitle)
{
    // Both services come from the global locator, so BrandingService and ExternalLauncher must be
    // registered before this overload runs.
    return printSchedule(exams, title, subtitle, *locator().get<BrandingService>(), *locator().get<ExternalLauncher>());
}
