/*
 * Checks the reports feature's presentation helpers against exact expected strings and values. It
 * covers status badges and density roles at their thresholds, percent and dash formatting, the
 * daily headline's hall count and the totals row. It also covers the three export forms of a
 * report table, and how a report body picks its view from the holder's state.
 */
#include <gtest/gtest.h>

#include "features/reports/export/report_table.h"
#include "features/reports/presentation/state/report_body.h"
#include "features/reports/presentation/state/report_formats.h"
#include "support/qt_printers.h"

using namespace Qt::StringLiterals;
using namespace report_formats;

namespace {

TEST(ReportFormats, badgesAndBarsTakeTheirStatusAtTheirBounds)
{
    struct Case {
        int occupied;
        int capacity;
        QString status;
    };
    // 45 of 50 (90%) and an over-capacity 60 of 50 share a status, 25 of 50 (50%) takes the middle
    // one and 24 of 50 (48%) the last; a zero capacity takes the last as well.
    const Case badges[] = {
        {45, 50, u"مزدحم"_s}, {60, 50, u"مزدحم"_s}, {25, 50, u"متوسط"_s}, {24, 50, u"متاح"_s}, {10, 0, u"متاح"_s}};
    for (const Case& c : badges)
        EXPECT_EQ(occupancyStatus(c.occupied, c.capacity).text, c.status) << c.occupied << "/" << c.capacity;

    struct Density {
        double utilization;
        QString role;
    };
    // 50.0 itself is still success while 50.1 is already warning; 80 stays warning and 90 is
    // danger.
    const Density densities[] = {
        {90.0, u"danger"_s}, {80.0, u"warning"_s}, {50.1, u"warning"_s}, {50.0, u"success"_s}, {0.0, u"success"_s}};
    for (const Density& d : densities)
        EXPECT_EQ(densityRole(d.utilization), d.role) << d.utilization;

    // The second argument is the number of decimals, padded with zeros, so 37.5 with 2 gives
    // 37.50%.
    EXPECT_EQ(percentText(37.5, 1), u"37.5%"_s);
    EXPECT_EQ(percentText(37.5, 2), u"37.50%"_s);
    EXPECT_EQ(percentText(0.0, 2), u"0.00%"_s);
    EXPECT_EQ(orDash(std::nullopt), u"-"_s);
}

TEST(ReportFormats, theDailyHeadlineCountsDistinctHallsAndTheTotalsRowSums)
{
    // h1 appears in two rows and h2 in one, so distinct hall ids give 2, not 3.
    const std::vector<HallUtilizationItem> rows{
        {u"h1"_s, u"أ"_s, 50, 10, {}, {}}, {u"h1"_s, u"أ"_s, 50, 20, {}, {}}, {u"h2"_s, u"ب"_s, 50, 20, {}, {}}};
    EXPECT_EQ(usedHallCount(rows), 2);
    // Courses sum to 4 + 6 = 10 and students to 100 + 150 = 250, under a label cell spanning the
    // first two columns.
    EXPECT_EQ(
        eExamTotalsRow({{u"أ"_s, 4, 100}, {u"ب"_s, 6, 150}}),
        u"<tr class=\"totals-row\"><td colspan=\"2\" class=\"totals-label\">المجموع</td><td>10</td><td>250</td></tr>"_s);
}

TEST(ReportTable, numbersTheRowsOfEveryExport)
{
    // The first name holds <, >, & and quotes so each export form's handling of them is checked.
    const std::vector<EExamStatItem> items{{u"كلية <العلوم> & \"الآداب\""_s, 4, 100}, {u"الطب"_s, 6, 150}};
    const ReportTable table =
        ReportTable::of<EExamStatItem>({u"#"_s, u"الكلية"_s, u"عدد المقررات"_s}, items, [](const EExamStatItem& i) {
            return QStringList{i.collegeName, QString::number(i.courseCount)};
        });
    // The row lambda returns two cells; the table itself prepends the "#" column, numbered from 1,
    // and CSV keeps the text as given.
    EXPECT_EQ(table.csvRows(), (QList<QStringList>{{u"#"_s, u"الكلية"_s, u"عدد المقررات"_s},
                                                   {u"1"_s, u"كلية <العلوم> & \"الآداب\""_s, u"4"_s},
                                                   {u"2"_s, u"الطب"_s, u"6"_s}}));
    // n items give n + 1 lines, each ended by a line feed.
    EXPECT_EQ(table.clipboardText(), u"#\tالكلية\tعدد المقررات\n1\tكلية <العلوم> & \"الآداب\"\t4\n2\tالطب\t6\n"_s);
    // HTML escapes all four characters, leaves out the header row and ends each row with a line
    // feed.
    EXPECT_EQ(table.htmlRows(), u"<tr><td>1</td><td>كلية &lt;العلوم&gt; &amp; &quot;الآداب&quot;</td><td>4</td></tr>\n"
                                "<tr><td>2</td><td>الطب</td><td>6</td></tr>\n"_s);
}

TEST(ReportBody, followsTheHolderForItsOwnReportOnly)
{
    // Output vector that reportBodyOf fills with the loaded items.
    std::vector<EExamStatItem> items;
    const ReportsState loaded = EExamStatsLoaded{{{u"الطب"_s, 1, 40}}};
    struct Case {
        const char* name;
        ReportsState state;
        bool searched;
        ReportBody::View view;
    };
    // Only a searched, non-empty state of the requested report gives Results; a different report's
    // state counts as Idle.
    const Case cases[] = {
        {"nothing asked", ReportsInitial{}, false, ReportBody::View::Idle},
        {"loading", ReportsLoading{}, true, ReportBody::View::Loading},
        {"another report", HallAnalyticsLoaded{}, true, ReportBody::View::Idle},
        {"loaded before a search", loaded, false, ReportBody::View::NotSearched},
        {"loaded empty", EExamStatsLoaded{}, true, ReportBody::View::Empty},
        {"loaded", loaded, true, ReportBody::View::Results},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reportBodyOf<EExamStatsLoaded>(c.state, c.searched, items).view, c.view);
        // Only the Results case puts the one loaded row into items; every earlier case leaves it
        // empty.
        EXPECT_EQ(items.size(), c.view == ReportBody::View::Results ? 1u : 0u);
    }
    // The failed body carries the failure's user message, not its raw message "x".
    const ReportBody failed =
        reportBodyOf<EExamStatsLoaded>(ReportsError{ServerFailure(u"x"_s, u"server_error"_s)}, true, items);
    EXPECT_EQ(failed, (ReportBody{ReportBody::View::Failed, u"حدث خطأ في الخادم. يرجى المحاولة لاحقاً."_s}));
}

} // namespace
