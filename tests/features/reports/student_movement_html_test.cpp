/*
 * Checks the student movement HTML export, first its pure helpers (12-hour times, period ordinals,
 * grid columns, timeline bars, long dates) and then the document that `page` builds and `print`
 * writes and opens. The days come from `examOf`, `hallOf` and `sampleDay`, or from
 * `busyMovementDay`, and are wrapped in a `StudentMovementReport` whose summary is given by hand.
 * The assertions read the HTML and its style sheet as text. They cover escaping, direction
 * isolation with `bdi`, the A3 print rules, and where pages may and may not break.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/export/branding_service.h"
#include "features/reports/export/student_movement_html.h"
#include "support/printed_pages.h"
#include "support/qt_printers.h"
#include "support/recording_launcher.h"
#include "support/temp_folder.h"
#include "support/test_services.h"

using namespace Qt::StringLiterals;
using namespace student_movement_html;

namespace {

// The student count is set to the width of the seat range, so `examOf("e2", 1, 12)` has 12
// students on seats 1-12, with pattern All and an 11:00 end.
MovementExam examOf(const QString& id, int start, int end, const QString& subject = u"رياضيات"_s)
{
    return {id, u"الهندسة"_s, subject, end - start + 1, start, end, u"11:00"_s, SeatPattern::All};
}

// Occupancy starts at 0 and adds each exam's `seats()`, so a hall's figure always agrees with the
// exams it holds instead of being typed separately.
MovementHall hallOf(const QString& id, const QString& name, int capacity, std::vector<MovementExam> exams)
{
    MovementHall hall{id, name, capacity, std::move(exams), 0};
    for (const MovementExam& exam : hall.exams)
        hall.occupiedSeats += exam.seats();
    return hall;
}

// One day: a hall of 101 seats used in the second and third periods only, and a hall with a
// name that is markup.
MovementDay sampleDay()
{
    // The period's last field is its total students, which matches the one exam's 20 seats. The
    // hall name carries angle brackets so that escaping can be checked.
    MovementPeriod first{u"08:30"_s, u"10:00"_s, {hallOf(u"h1"_s, u"قاعة <أ>"_s, 20, {examOf(u"e1"_s, 1, 20)})}, 20};
    MovementPeriod second{u"12:00"_s, u"13:00"_s, {hallOf(u"h2"_s, u"قاعة ب"_s, 101, {examOf(u"e2"_s, 1, 12)})}, 12};
    // The same hall h2 is used in the second and third periods but not the first, which is what
    // the seat-map legend assertions rely on.
    MovementPeriod third{u"22:00"_s, u"23:00"_s, {hallOf(u"h2"_s, u"قاعة ب"_s, 101, {examOf(u"e3"_s, 1, 30)})}, 30};
    // The day summary reads as 3 exams, 62 students (20 + 12 + 30), 2 halls (h1 and h2) and 3
    // periods.
    return {QDate(2026, 3, 2), {first, second, third}, {3, 62, 2, 3}};
}

TEST(StudentMovementHtml, timesOrdinalsAndBarsAreWrittenAsPrinted)
{
    struct Time {
        QString stored;
        QString shown;
    };
    // Midnight-hour times turn into 12 ص (00:15 becomes 12:15 ص). Text that is not in HH:MM form,
    // such as "0900" or an empty string, comes back unchanged.
    const Time times[] = {{u"08:30"_s, u"8:30 ص"_s}, {u"12:00"_s, u"12:00 م"_s}, {u"00:15"_s, u"12:15 ص"_s},
                          {u"13:05"_s, u"1:05 م"_s}, {u"0900"_s, u"0900"_s},     {u""_s, u""_s}};
    for (const Time& t : times)
        EXPECT_EQ(formatTime12h(t.stored), t.shown);
    EXPECT_EQ(periodOrdinal(1), u"الأولى"_s);
    EXPECT_EQ(periodOrdinal(5), u"الخامسة"_s);
    // Past the fifth period there is no written ordinal, so the plain number is used.
    EXPECT_EQ(periodOrdinal(6), u"6"_s);
    EXPECT_EQ(gridColumns(3), u"1fr 1fr 1fr"_s);
    // 08:00 to 21:00 is the whole band, so the bar starts at 0 and spans 100 %.
    EXPECT_EQ(timelineBarPosition(u"08:00"_s, u"21:00"_s), (TimelineBar{0.0, 100.0}));
    // Outside the day's band the bar is pinned to the edge and keeps 2 %.
    EXPECT_EQ(timelineBarPosition(u"22:00"_s, u"23:00"_s), (TimelineBar{100.0, 2.0}));
    EXPECT_EQ(longDate(QDate(2026, 3, 2)), u"الاثنين، 2 مارس 2026"_s);
}

TEST(StudentMovementHtml, everyDayIsAPageWithItsPartsAndEscapedNames)
{
    TempFolder folder;
    // Branding is kept in preferences inside a temporary folder, so each test starts from its own
    // stored names.
    BrandingService branding(testPreferences(folder));
    // The double quote and the ampersand show whether the title is escaped as HTML.
    branding.save(u"جامعة \"النيل\""_s, u"مركز & الاختبارات"_s, {});
    // The second day has no periods. The summary is 2 days followed by the first day's figures,
    // because the empty day adds nothing.
    const StudentMovementReport report{{sampleDay(), {QDate(2026, 3, 3), {}, {}}}, {2, 3, 62, 2, 3}};
    RecordingLauncher launcher;
    // `print` writes the file and hands it to the recording launcher instead of opening it for
    // real. The size check below shows it was opened exactly once.
    const Result<SavedFile> written = print(report, branding, launcher);
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(written->path.endsWith(u"/student_movement_report.html"_s));
    EXPECT_EQ(launcher.opened.size(), 1);

    // The page is built a second time here so its HTML can be checked without reading the written
    // file.
    const QString html = page(report, branding).html();
    // Each day gets its own page, and that includes the day with no periods.
    EXPECT_EQ(html.count(u"<div class=\"page\">"_s), 2);
    EXPECT_TRUE(html.contains(u"size: A3 portrait"_s));
    EXPECT_TRUE(html.contains(u"<div class=\"report-title\">جامعة &quot;النيل&quot; — مركز &amp; الاختبارات</div>"_s));
    EXPECT_TRUE(html.contains(u"<bdi>قاعة &lt;أ&gt;</bdi>"_s)) << "a name keeps its own direction";
    EXPECT_FALSE(html.contains(u"قاعة <أ>"_s));
    EXPECT_TRUE(html.contains(u"setTimeout(function() { window.print(); }, 500)"_s));
    // A day without periods has no timeline.
    EXPECT_EQ(html.count(u"الشريط الزمني لليوم"_s), 1);
    EXPECT_TRUE(html.contains(u"pat-lines"_s));
    EXPECT_TRUE(html.contains(u"pat-cross"_s));
    EXPECT_TRUE(html.contains(u"<span class=\"period-label\">الفترة الثالثة</span>"_s));
    // The hall of 101 seats has 21 squares; its legend names the second and third periods only.
    const qsizetype map = html.indexOf(u"<div class=\"map-title\"><bdi>قاعة ب"_s);
    ASSERT_GE(map, 0);
    const QString card = html.mid(map, html.indexOf(u"شاغر"_s, map) - map);
    EXPECT_EQ(card.count(u"class=\"seat "_s), 21);
    EXPECT_EQ(card.count(u"s-p2"_s), 3);
    EXPECT_EQ(card.count(u"s-p3"_s), 3);
    // h2 is not used in the first period, so no square carries that period's class.
    EXPECT_EQ(card.count(u"s-p1"_s), 0);
    EXPECT_TRUE(card.contains(u"ف2: مقاعد 1-12"_s));
    EXPECT_TRUE(card.contains(u"ف3: مقاعد 1-30"_s));
    EXPECT_FALSE(card.contains(u"ف1:"_s));
}

TEST(StudentMovementHtml, theTitleFooterAndNamesIsolateTheirLatinNames)
{
    TempFolder folder;
    BrandingService branding(testPreferences(folder));
    // The institution and department names mix Arabic with a Latin run. `printedCpp` is the form
    // in which the page prints that run.
    branding.save(mixedInstitutionName, mixedDepartmentName, {});
    MovementDay day = sampleDay();
    // Only the first period's single hall and exam are renamed, so every Latin run checked below
    // comes from these two edits.
    day.periods[0].halls[0].hallName = u"Hall B-204"_s;
    day.periods[0].halls[0].exams[0].subjectName = u"برنامج C++ المتقدم"_s;
    // This is a one-day report with the sample day's figures: 1 day, 3 exams, 62 students, 2 halls
    // and 3 periods.
    const QString html = page({{day}, {1, 3, 62, 2, 3}}, branding).html();
    EXPECT_TRUE(html.contains(u"<div class=\"report-title\">جامعة الملك عبدالعزيز <bdi>"_s));
    EXPECT_TRUE(html.contains(u"مختبر "_s + printedCpp + u"</div>"_s)) << "the title";
    EXPECT_TRUE(html.contains(u"<br>تم إنشاء هذا التقرير بواسطة مركز الاختبارات الإلكترونية – مختبر "_s + printedCpp +
                              u" — "_s))
        << "the footer";
    EXPECT_TRUE(html.contains(u"<bdi>Hall <span class=\"unit\">B-204</span></bdi>"_s));
    EXPECT_TRUE(html.contains(u"<bdi>برنامج "_s + printedCpp + u" المتقدم</bdi>"_s));
    // The time goes through the same 12-hour formatting as above (08:30 becomes 8:30 ص) and sits
    // in a `unit` span so it stays in one piece.
    EXPECT_TRUE(html.contains(u"▶ دخول <span class=\"unit\">8:30 ص</span>"_s)) << "a time is one unit";
}

TEST(StudentMovementHtml, aBusyDayFlowsOntoFurtherA3PagesAtAReadableSize)
{
    TempFolder folder;
    BrandingService branding(testPreferences(folder));
    // The summary reads as 1 day, 168 exams, 7560 students, 12 halls and 7 periods.
    const PrintablePage printed = page({{busyMovementDay()}, {1, 168, 7560, 12, 7}}, branding);
    const QString html = printed.html();
    // Every period, every hall and the seat maps are in the page, none left to a hidden overflow.
    EXPECT_EQ(html.count(u"<div class=\"period-card\">"_s), 7);
    // Every one of the 7 periods lists all 12 halls, which makes 84 columns. There is one seat map
    // per hall for the whole day, not one per period.
    EXPECT_EQ(html.count(u"<div class=\"hall-col\">"_s), 7 * 12);
    EXPECT_EQ(html.count(u"<div class=\"map-card\">"_s), 12);
    EXPECT_EQ(html.count(u"<div class=\"footer\">"_s), 1);
    EXPECT_TRUE(html.contains(longHallName));
    // Nothing scales the day to its window: the page prints as laid out.
    for (const char* scaling : {"zoom", "scrollHeight", "transform: scale", "innerWidth"})
        EXPECT_FALSE(html.contains(QLatin1String(scaling))) << scaling;

    const QString& sheet = printed.styleSheet;
    EXPECT_TRUE(html.contains(sheet));
    EXPECT_TRUE(sheet.contains(u"@page { size: A3 portrait; margin: 10mm 14mm; }"_s));
    // A day starts a new page and may run on over the next; a period stays whole on one.
    EXPECT_TRUE(sheet.contains(u".page { page-break-after: always; break-after: page; }"_s));
    EXPECT_TRUE(sheet.contains(u".period-card { border: 0.25mm solid #1a1a1a; border-radius: 1mm; "
                               u"page-break-inside: avoid; break-inside: avoid; }"_s));
    // Fixed heights, viewport units and hidden overflow would crop a busy day, so none of them may
    // appear in the sheet.
    for (const char* clipping : {"overflow: hidden", "height: 400mm", "vw", "vh;"})
        EXPECT_FALSE(sheet.contains(QLatin1String(clipping))) << clipping;
    // Lengths are print lengths, so any window lays the page out alike; no text under 7pt.
    EXPECT_FALSE(sheet.contains(QRegularExpression(u"[0-9]px"_s)));
    // Every `font-size` in the sheet must be written in pt and be at least 7.
    const QRegularExpression fontSize(u"font-size: ([0-9.]+)([a-z%]*)"_s);
    qsizetype sizes = 0;
    for (const QRegularExpressionMatch& size : fontSize.globalMatch(sheet)) {
        ++sizes;
        EXPECT_EQ(size.captured(2), u"pt"_s) << size.captured(0).toStdString();
        EXPECT_GE(size.captured(1).toDouble(), 7.0) << size.captured(0).toStdString();
    }
    // This guards against the loop above passing just because it matched nothing.
    EXPECT_GT(sizes, 0);
    // A long hall or college name wraps between its words inside its column.
    EXPECT_TRUE(
        sheet.contains(u".hall-col { min-width: 0; border-left: 0.25mm solid #ddd; overflow-wrap: break-word; }"_s));
    EXPECT_FALSE(sheet.contains(u"break-all"_s));
}

TEST(StudentMovementHtml, aPeriodTallerThanAPageStartsOnItsDaysFirstPage)
{
    TempFolder folder;
    BrandingService branding(testPreferences(folder));
    MovementDay day = busyMovementDay();
    std::vector<MovementExam> many;
    // Each exam takes ten seats, from 1-10 at index 0 to 391-400 at index 39, which fills the
    // 400-seat hall exactly.
    for (int index = 0; index < 40; ++index)
        many.push_back(examOf(u"m%1"_s.arg(index), index * 10 + 1, index * 10 + 10, longSubjectName));
    // Only the first period gets the oversized hall. The other six keep the halls of the busy day.
    day.periods.front().halls = {hallOf(u"big"_s, longHallName, 400, many)};
    // The summary is 1 day, 40 exams, 400 students, 1 hall and 7 periods.
    const PrintablePage printed = page({{day}, {1, 40, 400, 1, 7}}, branding);
    const QString html = printed.html();

    // Only a period too tall for one page gets the `period-long` class, which lets it break across
    // pages.
    EXPECT_EQ(html.count(u"<div class=\"period-card period-long\">"_s), 1) << "the tall period may run on";
    EXPECT_EQ(html.count(u"<div class=\"period-card\">"_s), 6) << "the others stay whole";
    EXPECT_TRUE(
        printed.styleSheet.contains(u".period-card.period-long { page-break-inside: auto; break-inside: auto; }"_s));
    EXPECT_TRUE(printed.styleSheet.contains(
        u".period-long .exam-row, .period-long .hall-title { page-break-inside: avoid; break-inside: avoid; }"_s))
        << "it breaks between its exams, never inside one";
}

TEST(StudentMovementHtml, aReportWithoutDaysPrintsNoDayPage)
{
    TempFolder folder;
    BrandingService branding(testPreferences(folder));
    // A default report has no days. It still produces a full document with its title, just without
    // any day page.
    const QString html = page({}, branding).html();
    EXPECT_EQ(html.count(u"<div class=\"page\">"_s), 0);
    EXPECT_TRUE(html.contains(u"<title>تقرير حركة الطلاب داخل المركز</title>"_s));
}

} // namespace
