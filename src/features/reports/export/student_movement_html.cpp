/*
 * Builds the HTML body of the printable student-movement report. page joins one dayHtml block per
 * day. Each block has a header with the branding title, four summary cards, a timeline of the
 * day's periods, one card per period with a column per hall and a row per exam, and a seat map for
 * every hall used that day. The layout rests on fixed constants: the timeline spans 08:00 to 21:00
 * in percentages measured from the right, each seat-map square stands for five seats, and only the
 * first three periods get their own colour. A period's estimated printed height decides whether
 * its card may break across pages.
 */
#include "features/reports/export/student_movement_html.h"

#include <algorithm>
#include <cmath>

#include <QLocale>

#include "core/date_time_texts.h"
#include "core/export/branding_header.h"
#include "core/export/branding_service.h"
#include "core/service_locator.h"
#include "features/reports/export/report_exporter.h"
#include "platform/external_launcher.h"

using namespace Qt::StringLiterals;

namespace student_movement_html {

namespace {

// Minutes after midnight where the timeline begins, 08:00; with timelineMinutes the timeline ends
// at 21:00.
constexpr int timelineStart = 8 * 60;
constexpr int timelineMinutes = 13 * 60;
// Each seat-map square covers five seats, so a capacity of 23 draws five squares and the last one
// stands for three seats.
constexpr int seatsPerSquare = 5;
// Periods after the third share the third's seat colour and legend box.
constexpr int colouredPeriods = 3;

const QStringList periodPatterns{u"pat-lines"_s, u"pat-dots"_s, u"pat-cross"_s};

// An index past the last pattern reuses that pattern, so the fourth and later periods look like
// the third.
QString patternOf(int periodIndex)
{
    return periodPatterns[std::min<qsizetype>(periodIndex, periodPatterns.size() - 1)];
}

// Reads the hour and minute on either side of the first colon, so "09:30" gives 570. A text
// without a colon gives 0, which the timeline clamps to its start, and a part that is not a number
// counts as 0.
int minutesOf(const QString& time)
{
    const QStringList parts = time.split(u':');
    if (parts.size() < 2)
        return 0;
    return parts[0].toInt() * 60 + parts[1].toInt();
}

// QString::number ignores the locale, so CSS positions always get a dot as the decimal point.
QString percent(double value, int decimals = 2)
{
    return QString::number(value, 'f', decimals) + u'%';
}

QString summaryCard(int figure, const QString& label)
{
    return u"<div class=\"sum-card\"><div class=\"sum-num\">%1</div><div class=\"sum-lbl\">%2</div></div>"_s.arg(
        QString::number(figure), label);
}

// Labels the 14 hour marks. Marks 0 to 3 read 8 to 11 with the morning suffix, mark 4 reads noon,
// and marks 5 to 13 read 1 to 9 with the afternoon suffix.
QString hourLabel(int mark)
{
    if (mark < 4)
        return QString::number(mark + 8) + u"ص"_s;
    if (mark == 4)
        return u"12م"_s;
    return QString::number(mark - 4) + u"م"_s;
}

QString timelineHtml(const MovementDay& day)
{
    QString html = u"<div class=\"section-label\">الشريط الزمني لليوم</div>\n<div class=\"timeline-wrap\">"_s;
    // Fourteen marks, 0 to 13, one per hour from 08:00 to 21:00, each placed at mark/13 of the
    // width from the right; mark 13 sits at 100%.
    for (int mark = 0; mark <= 13; ++mark)
        html += u"<div class=\"tl-hour\" style=\"right:%1\"><span>%2</span></div>"_s.arg(percent(mark / 13.0 * 100.0),
                                                                                         hourLabel(mark));
    for (size_t index = 0; index < day.periods.size(); ++index) {
        const MovementPeriod& period = day.periods[index];
        // Bars use the same right-anchored percentages as the hour marks. For example, 09:30 to
        // 11:00 sits 11.54% from the right and is 11.54% wide.
        const TimelineBar bar = timelineBarPosition(period.startTime, period.endTime);
        html += u"<div class=\"t-bar\" style=\"right:%1;width:%2\"><div class=\"pat %3\"></div>"
                u"<span class=\"t-bar-label\">%4 — %5</span></div>"_s.arg(
                    percent(bar.right), percent(bar.width), patternOf(int(index)),
                    unitHtml(formatTime12h(period.startTime)), unitHtml(formatTime12h(period.endTime)));
    }
    html += u"</div>\n<div class=\"tl-legend\">"_s;
    // The legend repeats each bar's pattern with the period's ordinal, in the same order as the
    // bars.
    for (size_t index = 0; index < day.periods.size(); ++index)
        html += u"<div class=\"tl-leg-item\"><span class=\"tl-leg-box %1\"></span>الفترة %2</div>"_s.arg(
            patternOf(int(index)), periodOrdinal(int(index) + 1));
    return html + u"</div>\n"_s;
}

// The thresholds are strict: a share of exactly 75 is mid and a share of exactly 40 is light.
QString fillClass(double share)
{
    if (share > 75)
        return u"fill-dense"_s;
    if (share > 40)
        return u"fill-mid"_s;
    return u"fill-light"_s;
}

QString hallColumnHtml(const MovementHall& hall)
{
    QString html = u"<div class=\"hall-col\"><div class=\"hall-title\">%1 &nbsp;|&nbsp; %2 مقعد</div>"_s.arg(
        isolatedHtml(hall.hallName), QString::number(hall.capacity));
    for (const MovementExam& exam : hall.exams) {
        // A hall that no longer exists has no capacity: its bar stays empty.
        const double share = hall.capacity >= 1 ? double(exam.seats()) / hall.capacity * 100.0 : 0.0;
        // The bar's width is capped at 100% and rounded to a whole percent. The colour class uses
        // the uncapped share, so a hall booked past its capacity still reads dense.
        html += u"<div class=\"exam-row\"><div class=\"exam-faculty\">%1</div>"
                u"<div class=\"exam-subject\">%2 - %3 طالب</div>"
                u"<div class=\"exam-seats\">مقاعد محجوزة من القاعة للمادة : %4</div>"
                u"<div class=\"occ-wrap\"><div class=\"occ-fill %5\" style=\"width:%6%\"></div></div></div>"_s.arg(
                    isolatedHtml(exam.collegeName), isolatedHtml(exam.subjectName), QString::number(exam.studentCount),
                    unitHtml(u"%1 – %2"_s.arg(exam.startSeat).arg(exam.endSeat)), fillClass(share),
                    QString::number(std::lround(std::min(share, 100.0))));
    }
    return html + u"</div>"_s;
}

// The printed height of a period, in mm, from its tallest hall column: each exam's three lines,
// as many more as its names wrap at the column's width, with the spacing of the print style sheet.
double estimatedPeriodHeight(const MovementPeriod& period)
{
    // 297 mm less 2 × 14 and 2 × 3.5, which leaves 262 mm of printable width.
    constexpr double pageWidth = 297.0 - 2 * 14.0 - 2 * 3.5;
    constexpr double letterWidth = 1.6; // an average Arabic letter at 8 to 9 pt
    constexpr double lineHeight = 4.6;
    constexpr double examSpacing = 4.0;
    constexpr double titleHeight = 6.0;
    // Halls share the width evenly. A period without halls counts as one column, so the width is
    // never divided by zero.
    const double columnWidth = pageWidth / double(std::max<size_t>(period.halls.size(), 1));
    // The number of lines a text wraps to: its letters times the average letter width, divided by
    // the column width and rounded up. An empty text takes no line. With two halls each column is
    // 131 mm, so a 50-letter name needs ceil(80/131) = 1 line.
    const auto lines = [&](const QString& text) { return std::ceil(text.size() * letterWidth / columnWidth); };
    double tallest = 0;
    for (const MovementHall& hall : period.halls) {
        double height = titleHeight + lines(hall.hallName) * lineHeight;
        for (const MovementExam& exam : hall.exams)
            height += (lines(exam.collegeName) + lines(exam.subjectName) + 1) * lineHeight + examSpacing;
        tallest = std::max(tallest, height);
    }
    // Adds the period header to the tallest column. A hall with a one-line name and one such exam
    // gives 6 + 4.6 + 17.8 + 6 = 34.4 mm.
    return titleHeight + tallest;
}

// A period that fits an A3 page is kept whole on one; a taller one starts where it stands, on its
// day's first page, and runs on between its exams.
QString periodCardClass(const MovementPeriod& period)
{
    // 420 mm less 2 × 10 and 2 × 2.5, which leaves 395 mm. A period estimated taller than that
    // gets the period-long class.
    constexpr double printedPageHeight = 420.0 - 2 * 10.0 - 2 * 2.5;
    return estimatedPeriodHeight(period) > printedPageHeight ? u"period-card period-long"_s : u"period-card"_s;
}

QString periodCardHtml(const MovementPeriod& period, int number)
{
    QString halls;
    for (const MovementHall& hall : period.halls)
        halls += hallColumnHtml(hall);
    // Each %n takes the n-th argument, so the leading %7 receives the card class from the last
    // argument. The grid always gets at least one column.
    return u"<div class=\"%7\"><div class=\"period-header\"><span class=\"period-label\">الفترة %1</span>"
           u"<span class=\"period-time\">▶ دخول %2 &nbsp;&nbsp;&nbsp; ◀ خروج %3</span>"
           u"<span class=\"period-total\">%4 طالب</span></div>"
           u"<div class=\"period-body\" style=\"grid-template-columns:%5\">%6</div></div>\n"_s.arg(
               periodOrdinal(number), unitHtml(formatTime12h(period.startTime)),
               unitHtml(formatTime12h(period.endTime)), QString::number(period.totalStudents),
               gridColumns(int(std::max<size_t>(period.halls.size(), 1))), halls, periodCardClass(period));
}

// A hall of the day's seat maps: its highest seat in each period that used it.
struct MappedHall {
    QString id;
    QString name;
    int capacity = 0;
    std::vector<std::pair<int, int>> highestSeatByPeriod; // period index, highest end seat
};

// Lists the halls in the order they are first met across the periods, matched by hallId, so a hall
// used in several periods appears once with one entry per period. Each entry holds the largest
// endSeat among that period's exams, or 0 when the hall had no exams there. The name and capacity
// come from the hall's first appearance.
std::vector<MappedHall> mappedHalls(const MovementDay& day)
{
    std::vector<MappedHall> halls;
    for (size_t index = 0; index < day.periods.size(); ++index) {
        for (const MovementHall& hall : day.periods[index].halls) {
            auto found = std::ranges::find(halls, hall.hallId, &MappedHall::id);
            if (found == halls.end()) {
                halls.push_back({hall.hallId, hall.hallName, hall.capacity, {}});
                found = std::prev(halls.end());
            }
            int highest = 0;
            for (const MovementExam& exam : hall.exams)
                highest = std::max(highest, exam.endSeat);
            found->highestSeatByPeriod.push_back({int(index), highest});
        }
    }
    return halls;
}

// Colours a square by the earliest of the first three periods whose highest seat reaches the
// square's first seat. With periods reaching seats 8 and 14, square 1 (seats 6 to 10) gets s-p1
// and square 2 (seats 11 to 15) gets s-p2. A square that none of the first three periods reaches
// is s-empty.
QString seatClass(const MappedHall& hall, int square)
{
    const int firstSeat = square * seatsPerSquare + 1;
    for (int period = 0; period < colouredPeriods; ++period)
        for (const auto& [index, highest] : hall.highestSeatByPeriod)
            if (index == period && highest >= firstSeat)
                return u"s-p"_s + QString::number(period + 1);
    return u"s-empty"_s;
}

QString hallSeatMapHtml(const MappedHall& hall)
{
    QString squares;
    // Rounds up, so a capacity of 23 gives 5 squares; a capacity of zero or less draws none.
    const int count = (hall.capacity + seatsPerSquare - 1) / seatsPerSquare;
    for (int square = 0; square < count; ++square)
        squares += u"<span class=\"seat %1\"></span>"_s.arg(seatClass(hall, square));
    QString legend;
    // One legend row for each period that used the hall, numbered by its period index plus one.
    // From the fourth period on, the box takes the third period's colour.
    for (const auto& [index, highest] : hall.highestSeatByPeriod)
        legend += u"<div class=\"leg-row\"><span class=\"leg-box leg-p%1\"></span>ف%2: مقاعد 1-%3</div>"_s.arg(
            QString::number(std::min(index, colouredPeriods - 1) + 1), QString::number(index + 1),
            QString::number(highest));
    legend += u"<div class=\"leg-row\"><span class=\"leg-box leg-empty\"></span>شاغر</div>"_s;
    return u"<div class=\"map-card\"><div class=\"map-title\">%1 &nbsp;·&nbsp; %2 مقعد</div><div class=\"map-body\">"
           u"<div class=\"seat-grid\">%3</div><div class=\"map-legend\">%4</div></div></div>"_s.arg(
               isolatedHtml(hall.name), QString::number(hall.capacity), squares, legend);
}

QString seatMapsHtml(const MovementDay& day)
{
    QString maps;
    for (const MappedHall& hall : mappedHalls(day))
        maps += hallSeatMapHtml(hall);
    return u"<div class=\"maps-section\"><div class=\"section-label\">خريطة إشغال المقاعد — إجمالي اليوم</div>"
           u"<div class=\"hall-maps\">%1</div></div>\n"_s.arg(maps);
}

// One printed page per day. The title row is left out when the branding title is empty, and the
// timeline is left out when the day has no periods. The period list and the seat maps are always
// written, even when empty.
QString dayHtml(const MovementDay& day, const QString& title, const QString& footer)
{
    QString html = u"<div class=\"page\"><div class=\"report\">\n<div class=\"report-header\">"_s;
    if (!title.isEmpty())
        html += u"<div class=\"report-title\">%1</div>"_s.arg(latinNamesIsolatedHtml(title));
    html += u"<div class=\"report-sub\">جدول حركة الطلاب داخل المركز</div><div class=\"report-date\">%1</div></div>\n"_s
                .arg(longDate(day.date));
    html += u"<div class=\"summary-row\">"_s + summaryCard(day.summary.totalExams, u"إجمالي الامتحانات"_s) +
            summaryCard(day.summary.periodsCount, u"فترات زمنية"_s) +
            summaryCard(day.summary.hallsCount, u"قاعات مشغولة"_s) +
            summaryCard(day.summary.totalStudents, u"إجمالي الطلاب"_s) + u"</div>\n"_s;
    if (!day.periods.empty())
        html += timelineHtml(day);
    html += u"<div class=\"section-label\">تفاصيل حركة الطلاب بالقاعات</div>\n<div class=\"periods\">"_s;
    for (size_t index = 0; index < day.periods.size(); ++index)
        html += periodCardHtml(day.periods[index], int(index) + 1);
    html += u"</div>\n<hr class=\"divider\">\n"_s + seatMapsHtml(day);
    html += u"<div class=\"footer\">كل مربع = 5 مقاعد &nbsp;·&nbsp; الداكن = فترة 1 &nbsp;·&nbsp; الرمادي = فترة 2 "
            u"&nbsp;·&nbsp; الفاتح = فترة 3 &nbsp;·&nbsp; الفارغ = مقاعد شاغرة<br>%1</div>\n"_s.arg(
                latinNamesIsolatedHtml(footer));
    return html + u"</div></div>\n"_s;
}

} // namespace

// Formats the date in the Arabic (Egypt) locale, then turns its digits into western ones.
QString longDate(const QDate& date)
{
    return toWesternDigits(QLocale(QLocale::Arabic, QLocale::Egypt).toString(date, u"dddd، d MMMM yyyy"_s));
}

QString formatTime12h(const QString& time)
{
    const QTime clock = QTime::fromString(time, u"HH:mm"_s);
    // A text that does not parse as HH:mm is returned as given.
    return clock.isValid() ? formatClockTime(clock) : time;
}

QString periodOrdinal(int number)
{
    static const QStringList ordinals{u"الأولى"_s, u"الثانية"_s, u"الثالثة"_s, u"الرابعة"_s, u"الخامسة"_s};
    // Numbers 1 to 5 get an ordinal word; zero, negative numbers and numbers from 6 up are written
    // as digits.
    if (number >= 1 && number <= ordinals.size())
        return ordinals[number - 1];
    return QString::number(number);
}

QString movementReportTitle(const BrandingService& branding)
{
    QStringList names;
    // Either name may be unset. With both set the result is "org — dept", with one set it is that
    // name alone, and with neither it is an empty text.
    if (branding.mainOrgName())
        names << *branding.mainOrgName();
    if (branding.deptName())
        names << *branding.deptName();
    return names.join(u" — "_s);
}

QString gridColumns(int columns)
{
    QStringList fractions;
    // A count of zero or less gives an empty text.
    for (int column = 0; column < columns; ++column)
        fractions << u"1fr"_s;
    return fractions.join(u' ');
}

TimelineBar timelineBarPosition(const QString& startTime, const QString& endTime)
{
    // Both ends are clamped to the 0 to 780 minute window, so a time before 08:00 sits at the
    // start and a time after 21:00 sits at the end.
    const int start = std::clamp(minutesOf(startTime) - timelineStart, 0, timelineMinutes);
    const int end = std::clamp(minutesOf(endTime) - timelineStart, 0, timelineMinutes);
    // A zero-length, reversed or fully clamped period still gets a 2% bar so that it stays
    // visible; a bar covering the whole day caps at 100%.
    const double width = std::clamp(double(end - start) / timelineMinutes * 100.0, 2.0, 100.0);
    return {double(start) / timelineMinutes * 100.0, width};
}

PrintablePage page(const StudentMovementReport& report, const BrandingService& branding)
{
    const QString title = movementReportTitle(branding);
    const QString footer = buildReportFooterText(branding);
    QString body;
    // Every day's block carries the same title and footer.
    for (const MovementDay& day : report.days)
        body += dayHtml(day, title, footer);
    return {.fileName = fileName,
            .title = u"تقرير حركة الطلاب داخل المركز"_s,
            .styleSheet = printStyleSheet(u"student_movement"),
            .body = body,
            .print = PrintablePage::Print::AfterDelay};
}

Result<SavedFile> print(const StudentMovementReport& report, const BrandingService& branding,
                        ExternalLauncher& launcher)
{
    return openPrintablePage(page(report, branding), launcher);
}

Result<SavedFile> print(const StudentMovementReport& report)
{
    // Takes the branding service and the launcher from the service locator.
    return print(report, *locator().get<BrandingService>(), *locator().get<ExternalLauncher>());
}

} // namespace student_movement_html
