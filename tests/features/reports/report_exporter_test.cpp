#include <gtest/gtest.h>

#include <QFile>

#include "core/export/branding_service.h"
#include "features/reports/export/report_exporter.h"
#include "support/qt_printers.h"
#include "support/recording_launcher.h"
#include "support/temp_folder.h"
#include "support/test_services.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    const Case cases[] = {
        {u"جامعة النيل"_s, u"مركز الاختبارات"_s, u"تم إنشاء هذا التقرير بواسطة مركز الاختبارات — جامعة النيل"_s},
        {u"جامعة النيل"_s, {}, u"تم إنشاء هذا التقرير بواسطة جامعة النيل"_s},
        {{}, u"مركز الاختبارات"_s, u"تم إنشاء هذا التقرير بواسطة مركز الاختبارات"_s},
        {{}, {}, u"طُبع بواسطة نظام Tovlira"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.footer.toStdString());
        branding.save(c.institution, c.department, {});
        EXPECT_EQ(buildReportFooterText(branding), c.footer);
    }
}

TEST_F(ReportExporterTest, thePrintedPageEscapesStoredTextAndKeepsItsParts)
{
    branding.save(u"جامعة <النيل> & \"الشرق\""_s, {}, {});
    const QString rows = u"<tr><td>1</td><td>قاعة &lt;أ&gt;</td></tr>"_s;
    const Result<QString> written =
        ReportExporter::printHtml(u"تقرير الإشغال"_s, {u"#"_s, u"القاعة"_s}, rows, branding, launcher);
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(written->endsWith(u"/report.html"_s));
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_EQ(launcher.opened.front().toLocalFile(), *written);

    const QString html = QString::fromUtf8(contentsOf(*written));
    EXPECT_TRUE(html.startsWith(u"<!DOCTYPE html>\n<html lang=\"ar\" dir=\"rtl\">"_s));
    EXPECT_TRUE(html.contains(u"<title>تقرير الإشغال</title>"_s));
    EXPECT_TRUE(
        html.contains(u"<thead><tr><th>#</th><th>القاعة</th></tr></thead>\n<tbody>\n"_s + rows + u"</tbody>"_s));
    EXPECT_TRUE(html.contains(u"size: A4; margin: 15mm;"_s));
    EXPECT_TRUE(html.contains(u"window.print()"_s));
    // The institution's name, in the heading and in the footer, never as markup.
    EXPECT_FALSE(html.contains(u"<النيل>"_s));
    EXPECT_TRUE(html.contains(u"<div class=\"footer\"><p>تم إنشاء هذا التقرير بواسطة جامعة &lt;النيل&gt; &amp; "
                              "&quot;الشرق&quot;</p></div>"_s));
    // The footer follows the table.
    EXPECT_LT(html.indexOf(u"</table>"_s), html.indexOf(u"class=\"footer\""_s));
}

TEST_F(ReportExporterTest, anEmptyReportStillPrintsItsHeadingHeadersAndFooter)
{
    const PrintablePage page = ReportExporter::reportPage(u"تقرير"_s, {u"#"_s, u"الكلية"_s}, {}, branding);
    const QString html = page.html();
    EXPECT_FALSE(page.heading.isEmpty());
    EXPECT_TRUE(html.contains(page.heading));
    EXPECT_TRUE(html.contains(u"<thead><tr><th>#</th><th>الكلية</th></tr></thead>\n<tbody>\n</tbody>"_s));
    EXPECT_TRUE(html.contains(u"طُبع بواسطة نظام Tovlira"_s));
}

TEST_F(ReportExporterTest, aFailedOpeningIsReportedAsAFailure)
{
    launcher.openResult = false;
    const Result<QString> printed = ReportExporter::printHtml(u"تقرير"_s, {u"#"_s}, {}, branding, launcher);
    ASSERT_FALSE(printed.has_value());
    EXPECT_EQ(printed.error().code(), u"file_open_failed"_s);
}

TEST_F(ReportExporterTest, theCsvFileHoldsTheRowsAndReplacesTheLastExport)
{
    const QList<QStringList> first{{u"#"_s, u"الكلية"_s}, {u"1"_s, u"قديم"_s}};
    const QList<QStringList> second{{u"#"_s, u"الكلية"_s, u"عدد الطلاب"_s},
                                    {u"1"_s, u"كلية \"العلوم\", فرع\nالشمال"_s, u"=SUM(A1)"_s}};
    const Result<QString> once = ReportExporter::exportCsv(first, u"e_exam_statistics"_s, launcher);
    const Result<QString> twice = ReportExporter::exportCsv(second, u"e_exam_statistics"_s, launcher);
    ASSERT_TRUE(once.has_value());
    ASSERT_TRUE(twice.has_value());
    EXPECT_EQ(*once, *twice);
    EXPECT_TRUE(twice->endsWith(u"/e_exam_statistics.csv"_s));
    const QByteArray expected = "\xEF\xBB\xBF"
                                "\"#\",\"الكلية\",\"عدد الطلاب\"\r\n"
                                "\"1\",\"كلية \"\"العلوم\"\", فرع\nالشمال\",\"'=SUM(A1)\"";
    EXPECT_EQ(contentsOf(*twice), expected);
}

} // namespace
