#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRegularExpression>

#include "app/theme/app_theme.h"
#include "core/export/branding_service.h"
#include "database/seed_defaults.h"
#include "features/exams/export/exam_schedule_exporter.h"
#include "support/printed_pages.h"
#include "support/temp_folder.h"
#include "support/test_services.h"

using namespace Qt::StringLiterals;

namespace {

// A4 landscape less its 10 mm margins, in CSS pixels (96 to the inch).
constexpr double printedWidth = (297.0 - 20.0) / 25.4 * 96.0;
// A cell's padding and borders, the slot frame's thick one included.
constexpr double cellOverhead = 2 * 6 + 3;

// The schedule of a centre that uses every seeded exam type and the usual levels, long enough
// for a three-digit position.
QList<Exam> seededSchedule()
{
    const QStringList levels{u"الفرقة التحضيرية"_s, u"الفرقة الأولى"_s, u"الفرقة الثانية"_s, u"الفرقة الثالثة"_s,
                             u"الفرقة الرابعة"_s};
    QList<Exam> exams;
    for (int index = 0; index < 217; ++index) {
        Exam exam;
        exam.id = QString::number(index);
        exam.subjectName = RequiredText(u"رياضيات"_s);
        exam.studentCount = StudentCount(120);
        exam.examDate = ExamDate(QDate(2026, 12, 21).addDays(index / 4));
        // The widest time range holds two hours of two digits.
        exam.startTime = index % 2 ? ExamTime(10, 30) : ExamTime(9, 0);
        exam.endTime = index % 2 ? ExamTime(12, 30) : ExamTime(11, 0);
        exam.collegeId = u"c1"_s;
        exam.collegeName = u"كلية الهندسة"_s;
        exam.facultyYear = RequiredText(levels[index % levels.size()]);
        exam.examTypeName = QString::fromUtf8(defaultExamTypes()[size_t(index) % defaultExamTypes().size()].name);
        exam.academicYear = u"2026/2027"_s;
        exam.seatAllocations = {{u"h1"_s, 1, 100, SeatPattern::All, u"قاعة 3"_s}};
        exams << exam;
    }
    return exams;
}

// The cell's text; a unit's spaces do not break, so it is measured as one word.
QString plainCell(QString html)
{
    static const QRegularExpression tags(u"<[^>]*>"_s);
    static const QRegularExpression unit(u"<span class=\"unit\">([^<]*)</span>"_s);
    for (QRegularExpressionMatch found = unit.match(html); found.hasMatch(); found = unit.match(html))
        html.replace(found.capturedStart(), found.capturedLength(), found.captured(1).replace(u' ', QChar::Nbsp));
    return html.replace(u"<br>"_s, u" "_s).remove(tags).replace(u"&amp;"_s, u"&"_s);
}

// Each column's texts, its title first, in the order of the page's columns.
std::vector<QStringList> columnTexts(const QString& html)
{
    static const QRegularExpression row(u"<tr[^>]*>(.*?)</tr>"_s);
    static const QRegularExpression cell(u"<t[hd][^>]*>(.*?)</t[hd]>"_s);
    std::vector<QStringList> columns;
    for (const QRegularExpressionMatch& line : row.globalMatch(html)) {
        size_t column = 0;
        for (const QRegularExpressionMatch& text : cell.globalMatch(line.captured(1))) {
            if (columns.size() <= column)
                columns.resize(column + 1);
            columns[column++] << plainCell(text.captured(1));
        }
    }
    return columns;
}

// The page's columns' shares of its width, in order.
std::vector<double> columnShares(const QString& html)
{
    const QString sheet = styleSheetOf(html);
    static const QRegularExpression column(u"<col class=\"([^\"]*)\">"_s);
    std::vector<double> shares;
    for (const QRegularExpressionMatch& name : column.globalMatch(html)) {
        const QRegularExpression rule(u"col\\.%1 \\{ width: ([0-9.]+)%; \\}"_s.arg(name.captured(1)));
        shares.push_back(rule.match(sheet).captured(1).toDouble());
    }
    return shares;
}

// The printed 10 pt in CSS pixels, and the whole pixel size the words are measured at.
constexpr double printedPixels = 10.0 * 96.0 / 72.0;
constexpr int measuredPixels = 13;

// The font a browser prints the page in when the web font cannot load, bold: the program's own,
// which the page carries.
std::vector<QFont> printedFonts()
{
    (void)AppTheme::font(AppTheme::TextStyle::BodyMedium); // loads the program's own
    std::vector<QFont> fonts;
    if (QFontDatabase::families().contains(u"Cairo"_s)) {
        QFont font(u"Cairo"_s);
        font.setPixelSize(measuredPixels);
        font.setBold(true);
        fonts.push_back(font);
    }
    return fonts;
}

double printedWidthOf(const QFont& font, const QString& word)
{
    return QFontMetricsF(font).horizontalAdvance(word) * printedPixels / measuredPixels;
}

} // namespace

TEST(PrintedScheduleColumns, eachColumnHoldsTheLongestWordOfItsTextsSoThatNoWordBreaks)
{
    TempFolder folder;
    BrandingService branding{testPreferences(folder)};
    const QString html = ExamScheduleExporter::page(seededSchedule(), u"جدول"_s, {}, branding).html();
    const std::vector<QStringList> columns = columnTexts(html);
    const std::vector<double> shares = columnShares(html);
    ASSERT_EQ(columns.size(), shares.size());
    const std::vector<QFont> fonts = printedFonts();
    ASSERT_FALSE(fonts.empty());

    // The spaces a line may break at; a no-break space holds a time's mark to it.
    static const QRegularExpression spaces(u"[ \\t\\n]+"_s);
    for (size_t column = 0; column < columns.size(); ++column) {
        const double room = printedWidth * shares[column] / 100.0 - cellOverhead;
        const QStringList words = columns[column].join(u' ').split(spaces, Qt::SkipEmptyParts);
        for (const QFont& font : fonts) {
            QString widest;
            for (const QString& word : QSet<QString>(words.begin(), words.end())) {
                if (printedWidthOf(font, word) > printedWidthOf(font, widest))
                    widest = word;
            }
            EXPECT_LE(printedWidthOf(font, widest), room) << qPrintable(columns[column].front()) << ": "
                                                          << qPrintable(widest) << " in " << qPrintable(font.family());
        }
    }
}
