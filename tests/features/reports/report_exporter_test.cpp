/*
 * Checks the reports' export: the footer line built from the saved branding, and the HTML page
 * that reportPage builds and printHtml writes and hands to the launcher. It also checks a
 * ReportTable's column classes, clipboard text and CSV file. Most tests compare HTML text or file
 * bytes. One prints through a headless browser and skips when the browser or pdftotext is missing.
 */
#include <gtest/gtest.h>

#include "core/export/branding_service.h"
#include "features/reports/export/report_exporter.h"
#include "features/reports/export/report_table.h"
#include "support/browser_print.h"
#include "support/file_contents.h"
#include "support/printed_pages.h"
#include "support/qt_printers.h"
#include "support/recording_launcher.h"
#include "support/temp_folder.h"
#include "support/test_services.h"

using namespace Qt::StringLiterals;

namespace {

// Branding reads preferences kept in the temporary folder, which is declared first so it exists
// before them. The launcher records the URLs it is asked to open.
class ReportExporterTest : public ::testing::Test {
protected:
    TempFolder folder;
    BrandingService branding{testPreferences(folder)};
    RecordingLauncher launcher;
};

TEST_F(ReportExporterTest, theFooterNamesWhatTheBrandingHolds)
{
    struct Case {
        QString institution;
        QString department;
        QString footer;
    };
    // Both names give the department, then the institution, joined by a dash. One name gives it
    // alone, and neither falls back to the default system line.
    const Case cases[] = {
        {u"جامعة النيل"_s, u"مركز الاختبارات"_s, u"تم إنشاء هذا التقرير بواسطة مركز الاختبارات — جامعة النيل"_s},
        {u"جامعة النيل"_s, {}, u"تم إنشاء هذا التقرير بواسطة جامعة النيل"_s},
        {{}, u"مركز الاختبارات"_s, u"تم إنشاء هذا التقرير بواسطة مركز الاختبارات"_s},
        {{}, {}, u"طُبع بواسطة نظام Tovlira"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.footer.toStdString());
        // Each case saves over the last, so no name carries into the next case.
        branding.save(c.institution, c.department, {});
        EXPECT_EQ(buildReportFooterText(branding), c.footer);
    }
}

TEST_F(ReportExporterTest, thePrintedPageEscapesStoredTextAndKeepsItsParts)
{
    branding.save(u"جامعة <النيل> & \"الشرق\""_s, {}, {});
    // Rows arrive already escaped and must appear as given, not escaped twice.
    const QString rows = u"<tr><td>1</td><td>قاعة &lt;أ&gt;</td></tr>"_s;
    const Result<SavedFile> written =
        ReportExporter::printHtml(u"تقرير الإشغال"_s, {u"#"_s, u"القاعة"_s}, rows, {}, branding, launcher);
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(written->path.endsWith(u"/report.html"_s));
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_EQ(launcher.opened.front().toLocalFile(), written->path);

    const QString html = fileText(written->path);
    EXPECT_TRUE(html.startsWith(u"<!DOCTYPE html>\n<html lang=\"ar\" dir=\"rtl\">"_s));
    EXPECT_TRUE(html.contains(u"<title>تقرير الإشغال</title>"_s));
    // Headers sit in thead, followed by an empty tbody and a table-end tbody that opens with the
    // rows.
    EXPECT_TRUE(html.contains(u"<thead><tr><th>#</th><th>القاعة</th></tr></thead>\n<tbody>\n</tbody>\n"
                              u"<tbody class=\"table-end\">\n"_s +
                              rows));
    EXPECT_TRUE(html.contains(u"size: A4 portrait; margin: 15mm;"_s));
    // The page calls window.print() itself, so opening it in a browser starts printing.
    EXPECT_TRUE(html.contains(u"window.print()"_s));
    // The institution's name, in the heading and in the footer, never as markup.
    EXPECT_FALSE(html.contains(u"<النيل>"_s));
    // With two columns the footer cell spans 2, and <, >, & and the quotes come out as entities.
    EXPECT_TRUE(html.contains(u"<tr class=\"footer-row\"><td class=\"footer\" colspan=\"2\">تم إنشاء هذا التقرير "
                              u"بواسطة جامعة &lt;النيل&gt; &amp; &quot;الشرق&quot;</td></tr>\n</tbody>\n</table>"_s));
    // The footer and the last row are one block that never splits, so the footer never starts a
    // sheet alone.
    EXPECT_LT(html.indexOf(u"<tbody class=\"table-end\">"_s), html.indexOf(rows));
    EXPECT_LT(html.indexOf(rows), html.indexOf(u"class=\"footer-row\""_s));
    EXPECT_TRUE(html.contains(u"tbody.table-end { break-inside: avoid; page-break-inside: avoid; }"_s));
    EXPECT_FALSE(html.contains(u"<div class=\"footer\">"_s));
}

TEST_F(ReportExporterTest, theFooterIsolatesTheLatinNamesOfTheBranding)
{
    branding.save(mixedInstitutionName, mixedDepartmentName, {});
    const QString html = ReportExporter::reportPage(u"تقرير"_s, {u"#"_s}, {}, {}, branding).html();
    // The Latin part of the branding is wrapped in bdi, so it keeps its own direction inside the
    // Arabic line.
    EXPECT_TRUE(html.contains(u"<td class=\"footer\" colspan=\"1\">تم إنشاء هذا التقرير بواسطة مركز الاختبارات "
                              u"الإلكترونية – مختبر "_s +
                              printedCpp + u" — جامعة الملك عبدالعزيز <bdi>"_s));
}

// A day's hall occupancy: halls of long names, their current exam and college, two figures.
ReportTable busyOccupancy()
{
    ReportTable table{{u"#"_s, u"القاعة"_s, u"السعة"_s, u"المقاعد المحجوزة"_s, u"الامتحان الحالي"_s, u"الكلية"_s}, {}};
    // 200 rows, every third with the long hall name; all carry the long subject and college names.
    for (int index = 0; index < 200; ++index)
        table.cells << QStringList{index % 3 == 0 ? longHallName : u"قاعة %1"_s.arg(index), u"120"_s, u"90"_s,
                                   longSubjectName, longCollegeName};
    return table;
}

TEST_F(ReportExporterTest, aReportOfLongNamesFitsItsA4PageWithTheNamesSharingTheWidth)
{
    const ReportTable table = busyOccupancy();
    // The two figure columns are narrow numbers, the names share the text columns, and # is the
    // position column.
    EXPECT_EQ(table.columnClasses(), (QStringList{u"col-position"_s, u"col-text"_s, u"col-number"_s, u"col-number"_s,
                                                  u"col-text"_s, u"col-text"_s}));
    const QString html =
        ReportExporter::reportPage(u"تقرير"_s, table.headers, table.htmlRows(), table.columnClasses(), branding).html();
    expectTableFitsItsPaper(html, u"A4 portrait"_s);
    // 200 body rows plus the header row. The footer row's tag has a class, so it is not counted.
    EXPECT_EQ(html.count(u"<tr>"_s), 201);
}

// A day's occupancy of `count` halls, each row marked by a Latin name the printed text shows whole;
// most rows take one line, every seventh two.
ReportTable markedOccupancy(int count)
{
    ReportTable table{{u"#"_s, u"القاعة"_s, u"السعة"_s, u"المقاعد المحجوزة"_s, u"نسبة الإشغال"_s}, {}};
    // Rows 7, 14, 21 and so on take the long name and so two lines. Each row ends in Row-n, with n
    // its number.
    for (int index = 1; index <= count; ++index)
        table.cells << QStringList{(index % 7 == 0 ? longHallName : u"قاعة"_s) + u" Row-%1"_s.arg(index), u"120"_s,
                                   u"90"_s, u"75.00%"_s};
    return table;
}

// The last row each printed sheet holds, by the rows' marks.
QList<int> lastRowOfEachSheet(const QStringList& sheets)
{
    static const QRegularExpression mark(u"Row-(\\d+)"_s);
    QList<int> last;
    for (const QString& sheet : sheets) {
        int row = 0;
        // Later matches overwrite earlier ones, so the last mark on a sheet wins. A sheet with no
        // mark records 0.
        for (const QRegularExpressionMatch& found : mark.globalMatch(sheet))
            row = found.captured(1).toInt();
        last.append(row);
    }
    return last;
}

// Printed as Chromium prints it, with as many rows as fill each sheet to its foot: the footer is on
// the sheet of the last row, never alone on one of its own.
TEST_F(ReportExporterTest, thePrintedFooterNeverStartsASheetAlone)
{
    const auto page = [this](int count) {
        const ReportTable table = markedOccupancy(count);
        return ReportExporter::reportPage(u"تقرير الإشغال"_s, table.headers, table.htmlRows(), table.columnClasses(),
                                          branding)
            .html();
    };
    // Printing 220 rows shows where Chromium ends each sheet. The last sheet's count is dropped,
    // since it is the end of the table, not a full sheet.
    const std::optional<QList<QStringList>> long_ = printedSheets({page(220)});
    if (!long_)
        GTEST_SKIP() << "chromium or pdftotext is not installed";
    QList<int> counts = lastRowOfEachSheet(long_->front());
    counts.removeLast();
    // At least five sheet breaks are needed, so the long print must fill six or more sheets.
    ASSERT_GE(counts.size(), 5);
    QStringList pages;
    // Each page has exactly as many rows as filled a sheet, so its footer falls right where a new
    // sheet would begin.
    for (const int count : counts)
        pages << page(count);
    const std::optional<QList<QStringList>> printed = printedSheets(pages);
    ASSERT_TRUE(printed.has_value());
    for (qsizetype index = 0; index < counts.size(); ++index) {
        SCOPED_TRACE(counts[index]);
        const QString& last = (*printed)[index].back();
        EXPECT_TRUE(last.contains(u"Tovlira"_s)) << "the footer ends the page";
        EXPECT_TRUE(last.contains(u"Row-%1"_s.arg(counts[index]))) << "with the last row beside it";
    }
}

TEST(ReportTableColumns, figuresTakeANarrowColumnAndNamesTheRest)
{
    struct Case {
        const char* name;
        QList<QStringList> cells;
        QString second;
    };
    // The second column is a number only when every cell is a count or a percentage. A name, a
    // lone dash or no rows at all makes it text.
    const Case cases[] = {
        {"counts", {{u"12"_s}, {u"0"_s}}, u"col-number"_s},
        {"percentages", {{u"12.50%"_s}, {u"100.00%"_s}}, u"col-number"_s},
        {"a name among figures", {{u"12"_s}, {u"قاعة 4"_s}}, u"col-text"_s},
        {"a dash for a missing name", {{u"-"_s}}, u"col-text"_s},
        {"no rows", {}, u"col-text"_s},
    };
    for (const Case& c : cases) {
        const ReportTable table{{u"#"_s, u"العمود"_s}, c.cells};
        EXPECT_EQ(table.columnClasses(), (QStringList{u"col-position"_s, c.second})) << c.name;
    }
}

TEST(ReportTableColumns, copiedRowsKeepTheirGridWhateverTheNamesHold)
{
    ReportTable table = busyOccupancy();
    table.cells[0][0] = u"قاعة\tالمؤتمرات\nالكبرى"_s;
    table.cells[1][3] = u"=HYPERLINK(\"http://x\";\"y\")"_s;
    table.cells[2][4] = u"-كلية\r\nالطب"_s;
    const QString text = table.clipboardText();
    expectClipboardGrid(text, 200, 6);
    const QList<QStringList> grid = clipboardGrid(text);
    // Grid row 0 is the header and column 0 the position, so cells[0][0] reads at grid[1][1]. Tabs
    // and line breaks become spaces, e.g. \r\n becomes two.
    EXPECT_EQ(grid[1][1], u"قاعة المؤتمرات الكبرى"_s);
    // A cell starting with = or - gets a leading apostrophe.
    EXPECT_EQ(grid[2][4], u"'=HYPERLINK(\"http://x\";\"y\")"_s);
    EXPECT_EQ(grid[3][5], u"'-كلية  الطب"_s);
}

TEST_F(ReportExporterTest, anEmptyReportStillPrintsItsHeadingHeadersAndFooter)
{
    const PrintablePage page = ReportExporter::reportPage(u"تقرير"_s, {u"#"_s, u"الكلية"_s}, {}, {}, branding);
    const QString html = page.html();
    EXPECT_FALSE(page.heading.isEmpty());
    EXPECT_TRUE(html.contains(page.heading));
    EXPECT_TRUE(html.contains(u"<thead><tr><th>#</th><th>الكلية</th></tr></thead>\n<tbody>\n</tbody>"_s));
    // With no branding the footer still prints, with its Latin system name wrapped in bdi.
    EXPECT_TRUE(html.contains(u"طُبع بواسطة نظام <bdi>Tovlira</bdi>"_s));
}

TEST_F(ReportExporterTest, aPageNoProgramOpenedIsReportedWrittenButUnopened)
{
    launcher.openResult = false;
    const Result<SavedFile> printed = ReportExporter::printHtml(u"تقرير"_s, {u"#"_s}, {}, {}, branding, launcher);
    ASSERT_TRUE(printed.has_value());
    // A launcher that fails to open still leaves the file written, reported with opened false.
    EXPECT_FALSE(printed->opened);
    EXPECT_TRUE(fileText(printed->path).contains(u"<title>تقرير</title>"_s));
}

TEST_F(ReportExporterTest, theCsvFileHoldsTheRowsAndReplacesTheLastExport)
{
    const QList<QStringList> first{{u"#"_s, u"الكلية"_s}, {u"1"_s, u"قديم"_s}};
    const QList<QStringList> second{{u"#"_s, u"الكلية"_s, u"عدد الطلاب"_s},
                                    {u"1"_s, u"كلية \"العلوم\", فرع\nالشمال"_s, u"=SUM(A1)"_s}};
    const Result<SavedFile> once = ReportExporter::exportCsv(first, u"e_exam_statistics"_s, launcher);
    const Result<SavedFile> twice = ReportExporter::exportCsv(second, u"e_exam_statistics"_s, launcher);
    ASSERT_TRUE(once.has_value());
    ASSERT_TRUE(twice.has_value());
    // The same base name gives an equal result, the second file replacing the first.
    EXPECT_EQ(*once, *twice);
    EXPECT_TRUE(twice->path.endsWith(u"/e_exam_statistics.csv"_s));
    // The UTF-8 byte order mark comes first, then every field quoted with inner quotes doubled and
    // CRLF between rows. A line break inside a field is kept, the formula gets an apostrophe
    // prefix, and no line break follows the last row.
    const QByteArray expected = "\xEF\xBB\xBF"
                                "\"#\",\"الكلية\",\"عدد الطلاب\"\r\n"
                                "\"1\",\"كلية \"\"العلوم\"\", فرع\nالشمال\",\"'=SUM(A1)\"";
    EXPECT_EQ(fileBytes(twice->path), expected);
}

} // namespace
