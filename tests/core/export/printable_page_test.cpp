#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/export/printable_page.h"
#include "support/recording_launcher.h"

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

PrintablePage coursesPage()
{
    return {.fileName = QStringLiteral("courses.html"),
            .title = QStringLiteral("قائمة <المقررات>"),
            .webFonts = QStringLiteral("family=Inter:wght@400;600;700"),
            .styleSheet = QStringLiteral("th { font-weight: 700; }"),
            .heading = QStringLiteral("<div class=\"header\"></div>"),
            .body = htmlTable({"#", "اسم المقرر"}, {{"1", "A & <B>"}, {"2", "\"q\" 'x'"}}),
            .footer = QStringLiteral("تم إنشاء هذا التقرير بواسطة <قسم>")};
}

TEST(PrintablePageTest, buildsARightToLeftPageWithTheHeadingTheEscapedTableAndTheFooter)
{
    const QString html = coursesPage().html();
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>\n<html lang=\"ar\" dir=\"rtl\">"));
    EXPECT_TRUE(html.contains("<meta charset=\"UTF-8\">"));
    EXPECT_TRUE(html.contains("<title>قائمة &lt;المقررات&gt;</title>"));
    EXPECT_TRUE(
        html.contains("@import url('https://fonts.googleapis.com/css2?family=Inter:wght@400;600;700&display=swap');"));
    EXPECT_TRUE(html.contains("img.brand-logo { max-height: 75px; max-width: 100%;")) << "the heading's own rules";
    EXPECT_TRUE(html.contains("th { font-weight: 700; }"));
    EXPECT_TRUE(html.contains("<thead><tr><th>#</th><th>اسم المقرر</th></tr></thead>"));
    EXPECT_TRUE(html.contains("<tr><td>1</td><td>A &amp; &lt;B&gt;</td></tr>"));
    EXPECT_TRUE(html.contains("<td>&quot;q&quot; &#39;x&#39;</td>"));
    EXPECT_TRUE(html.contains("<div class=\"footer\"><p>تم إنشاء هذا التقرير بواسطة &lt;قسم&gt;</p></div>"));
    EXPECT_TRUE(html.indexOf("<div class=\"header\">") < html.indexOf("<table>"));
    EXPECT_TRUE(html.contains("window.onload = function() { window.print(); };"));
}

TEST(PrintablePageTest, printsAtOnceAfterHalfASecondOrNotAtAll)
{
    struct Case {
        PrintablePage::Print print;
        const char* script;
    };
    const Case cases[] = {
        {PrintablePage::Print::OnLoad, "window.print(); };"},
        {PrintablePage::Print::AfterDelay, "setTimeout(function() { window.print(); }, 500);"},
        {PrintablePage::Print::None, nullptr},
    };
    for (const Case& c : cases) {
        PrintablePage page = coursesPage();
        page.print = c.print;
        page.footer.clear();
        const QString html = page.html();
        EXPECT_EQ(html.contains("<script>"), c.script != nullptr);
        if (c.script)
            EXPECT_TRUE(html.contains(c.script));
        EXPECT_FALSE(html.contains("class=\"footer\""));
    }
}

TEST(PrintablePageTest, writesTheFileByNameReplacingAnEarlierOneAndOpensIt)
{
    RecordingLauncher launcher;
    PrintablePage page = coursesPage();
    ASSERT_TRUE(openPrintablePage(page, launcher).has_value());
    page.body = QStringLiteral("<p>second</p>");
    const Result<QString> written = openPrintablePage(page, launcher);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, QDir(QDir::tempPath()).filePath("courses.html"));
    EXPECT_EQ(readText(*written), page.html());
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(launcher.opened.last(), QUrl::fromLocalFile(*written));
}

TEST(PrintablePageTest, reportsAFileThatCouldNotBeWrittenOrOpened)
{
    RecordingLauncher launcher;
    PrintablePage unwritable = coursesPage();
    unwritable.fileName = QStringLiteral("no/such/folder/report.html");
    EXPECT_FALSE(openPrintablePage(unwritable, launcher).has_value());
    EXPECT_TRUE(launcher.opened.isEmpty()) << "nothing is opened that was not written";

    launcher.openResult = false;
    const Result<QString> unopened = openPrintablePage(coursesPage(), launcher);
    ASSERT_FALSE(unopened.has_value());
    EXPECT_EQ(unopened.error().code(), "file_open_failed");
    EXPECT_EQ(launcher.opened.size(), 1) << "no second copy is made";
}

} // namespace
