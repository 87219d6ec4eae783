#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "features/exams/domain/exam.h"
#include "features/reports/domain/student_movement_report.h"

// Long real names and a busy centre, the fixture that shows whether a printed page keeps inside its
// paper and whether copied rows stay rows; and the checks of what makes a page fit.

// 100 characters.
inline const QString longHallName = QStringLiteral(
    "قاعة المؤتمرات الكبرى بمبنى كلية الهندسة والتكنولوجيا الجديدة بالحرم الجامعي الشرقي لجامعة القاهرة 1");
inline const QString longSubjectName = QStringLiteral(
    "مقدمة في تحليل وتصميم الخوارزميات المتقدمة وتطبيقاتها في نظم المعلومات الجغرافية والاستشعار عن بعد");
inline const QString longCollegeName = QStringLiteral("كلية الهندسة والتكنولوجيا وعلوم الحاسب والذكاء الاصطناعي");

// Branding names and a typed period name that mix Latin names into Arabic lines, as a centre types
// them.
inline const QString mixedInstitutionName = QStringLiteral("جامعة الملك عبدالعزيز (KAU)");
inline const QString mixedDepartmentName = QStringLiteral("مركز الاختبارات الإلكترونية – مختبر C++");
inline const QString mixedPeriodName = QStringLiteral("امتحانات مقرر C# (الفصل الأول)");
// "C++" isolated from the Arabic around it and kept whole, as a printed page holds it.
inline const QString printedCpp = QStringLiteral("<bdi><span class=\"unit\">C++</span></bdi>");

// `count` exams over consecutive days, four slots a day; every third one sits partly in the hall of
// the 100-character name and every fifth studies the long subject.
[[nodiscard]] inline QList<Exam> busyExamSchedule(int count = 200)
{
    const ExamTime starts[] = {ExamTime(8, 30), ExamTime(11, 0), ExamTime(13, 30), ExamTime(16, 0)};
    QList<Exam> exams;
    for (int index = 0; index < count; ++index) {
        Exam exam;
        exam.id = QString::number(index);
        exam.subjectName =
            RequiredText(index % 5 == 0 ? longSubjectName : QStringLiteral("رياضيات بحتة %1").arg(index));
        exam.studentCount = StudentCount(40 + index % 300);
        exam.extraSeats = index % 7;
        exam.examDate = ExamDate(QDate(2026, 1, 3).addDays(index / 8));
        exam.startTime = starts[index / 2 % 4];
        exam.endTime = ExamTime(exam.startTime.hour() + 2, exam.startTime.minute());
        exam.collegeId = QStringLiteral("c%1").arg(index % 6);
        exam.collegeName = index % 2 == 0 ? longCollegeName : QStringLiteral("كلية الطب");
        exam.facultyYear = RequiredText(QStringLiteral("الفرقة الرابعة"));
        exam.program = RequiredText(QStringLiteral("بكالوريوس نظم المعلومات الإدارية"));
        exam.examTypeName = QStringLiteral("نهائي تحريري");
        exam.academicYear = QStringLiteral("2025/2026");
        exam.creatorName = QStringLiteral("أحمد محمد عبد الرحمن");
        exam.seatAllocations = {
            {QStringLiteral("h1"), 1, 100, SeatPattern::All, index % 3 == 0 ? longHallName : QStringLiteral("قاعة 3")}};
        if (index % 4 == 0)
            exam.seatAllocations.append({QStringLiteral("h2"), 101, 160, SeatPattern::All, QStringLiteral("المدرج ب")});
        exams << exam;
    }
    return exams;
}

// A busy day: seven periods from 08:00, each in twelve halls, the first hall of the 100-character
// name, every hall with two exams.
[[nodiscard]] inline MovementDay busyMovementDay()
{
    MovementDay day{QDate(2026, 1, 5), {}, {}};
    for (int period = 0; period < 7; ++period) {
        const QString start = QStringLiteral("%1:00").arg(8 + period * 2, 2, 10, QLatin1Char('0'));
        const QString end = QStringLiteral("%1:30").arg(9 + period * 2, 2, 10, QLatin1Char('0'));
        MovementPeriod slot{start, end, {}, 0};
        for (int hall = 0; hall < 12; ++hall) {
            const QString name = hall == 0 ? longHallName : QStringLiteral("قاعة %1").arg(hall + 1);
            MovementHall room{QStringLiteral("h%1").arg(hall), name, 120, {}, 0};
            room.exams = {{QStringLiteral("e%1-%2-a").arg(period).arg(hall), longCollegeName, longSubjectName, 50, 1,
                           50, end, SeatPattern::All},
                          {QStringLiteral("e%1-%2-b").arg(period).arg(hall), QStringLiteral("كلية الطب"),
                           QStringLiteral("علم التشريح"), 40, 51, 90, end, SeatPattern::All}};
            room.occupiedSeats = 90;
            slot.halls.push_back(room);
            slot.totalStudents += 90;
        }
        day.periods.push_back(slot);
    }
    day.summary = {7 * 12 * 2, 7 * 12 * 90, 12, 7};
    return day;
}

// The style sheets of a page, all in one text.
[[nodiscard]] inline QString styleSheetOf(const QString& html)
{
    const qsizetype start = html.indexOf(QStringLiteral("<style>"));
    const qsizetype end = html.indexOf(QStringLiteral("</style>"));
    return start >= 0 && end > start ? html.mid(start, end - start) : QString();
}

// What keeps a page's table inside its paper: the paper's size, columns laid out by the widths of
// the page's colgroup (one column each, in shares that add up to no more than the page), cells
// that wrap between words and break a word only when it alone is wider than its column, rows kept
// whole and the header row repeated on every printed page.
inline void expectTableFitsItsPaper(const QString& html, const QString& pageSize)
{
    const QString sheet = styleSheetOf(html);
    EXPECT_TRUE(sheet.contains(QStringLiteral("@page { size: %1;").arg(pageSize))) << pageSize.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("table { width: 100%; table-layout: fixed; }")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("th, td { white-space: normal; overflow-wrap: break-word; "
                                              "word-break: normal;")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("thead { display: table-header-group; }")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("tr { break-inside: avoid; page-break-inside: avoid; }")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("th, td, h1, h2, h3, p { unicode-bidi: plaintext; }")))
        << "each cell reads in its own direction";
    for (const char* loosening : {"table-layout: auto", "break-all", "word-break: break-word",
                                  "overflow-wrap: anywhere", "overflow: hidden", "text-overflow"})
        EXPECT_FALSE(sheet.contains(QLatin1String(loosening))) << loosening;
    // Only a unit (a date, a time, a seat range, a code) is kept from breaking, never a whole cell.
    EXPECT_EQ(sheet.count(QStringLiteral("white-space: nowrap")), 1);
    EXPECT_TRUE(sheet.contains(QStringLiteral(".unit { white-space: nowrap; }")));

    const qsizetype headerCells = html.count(QStringLiteral("<th>"));
    const QRegularExpression columnPattern(QStringLiteral("<col(?: class=\"([^\"]*)\")?>"));
    double share = 0;
    qsizetype columns = 0;
    bool everyColumnSized = true;
    for (const QRegularExpressionMatch& column : columnPattern.globalMatch(html)) {
        ++columns;
        const QRegularExpression widthRule(
            QStringLiteral("col\\.%1 \\{ width: ([0-9.]+)%; \\}").arg(QRegularExpression::escape(column.captured(1))));
        const QRegularExpressionMatch width = widthRule.match(sheet);
        everyColumnSized = everyColumnSized && width.hasMatch();
        share += width.captured(1).toDouble();
    }
    EXPECT_EQ(columns, headerCells) << "a width for every column";
    EXPECT_LE(share, 100.0 + 1e-9);
    if (everyColumnSized)
        EXPECT_NEAR(share, 100.0, 1e-9);
    else
        EXPECT_LT(share, 100.0) << "room left for the columns that share it";
}

// The cells of each line of a clipboard text, which must end with a line feed.
[[nodiscard]] inline QList<QStringList> clipboardGrid(const QString& text)
{
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
    QList<QStringList> grid;
    for (const QString& line : text.chopped(text.endsWith(QLatin1Char('\n')) ? 1 : 0).split(QLatin1Char('\n')))
        grid << line.split(QLatin1Char('\t'));
    return grid;
}

// Every line of the text holds `columns` cells, no cell holds a CR or a formula, and there is one line
// more than `rows`.
inline void expectClipboardGrid(const QString& text, qsizetype rows, qsizetype columns)
{
    const QList<QStringList> grid = clipboardGrid(text);
    EXPECT_EQ(grid.size(), rows + 1);
    for (const QStringList& line : grid) {
        EXPECT_EQ(line.size(), columns) << line.join(QLatin1Char('|')).toStdString();
        for (const QString& cell : line) {
            EXPECT_FALSE(cell.contains(QLatin1Char('\r')));
            EXPECT_FALSE(cell.startsWith(QLatin1Char('=')) || cell.startsWith(QLatin1Char('+')) ||
                         cell.startsWith(QLatin1Char('@')))
                << cell.toStdString();
        }
    }
}
