/*
 * Tests PrintablePage, whose html() builds a right-to-left page from a title, web-font query,
 * style sheet, heading and body. html() adds the shared table rules and the embedded font faces,
 * escapes the title, and picks a print script from the print field. The helpers htmlTable,
 * htmlRows and htmlTableWithFooter build the table markup. openPrintablePage writes the page under
 * its fileName into userTempFolder and asks the launcher to open it. It returns a SavedFile whose
 * opened flag and unopenedText tell the user what happened.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/export/printable_page.h"
#include "platform/user_temp_folder.h"
#include "support/file_contents.h"
#include "support/recording_launcher.h"

using namespace Qt::StringLiterals;

namespace {

// What Qt adds for the user running the test, beside the owner's own bits.
constexpr QFile::Permissions userPermissions = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

// The page most tests start from. Its title holds angle brackets and its cells hold &, <, > and
// both kinds of quote, so escaping shows in the output.
PrintablePage coursesPage()
{
    return {.fileName = QStringLiteral("courses.html"),
            .title = QStringLiteral("قائمة <المقررات>"),
            .webFonts = QStringLiteral("family=Inter:wght@400;600;700"),
            .styleSheet = QStringLiteral("th { font-weight: 700; }"),
            .heading = QStringLiteral("<div class=\"header\"></div>"),
            .body = htmlTable({u"#"_s, u"اسم المقرر"_s}, htmlRows({{u"1"_s, u"A & <B>"_s}, {u"2"_s, u"\"q\" 'x'"_s}}))};
}

TEST(PrintablePageTest, buildsARightToLeftPageWithTheHeadingAndTheEscapedTable)
{
    const QString html = coursesPage().html();
    EXPECT_TRUE(html.startsWith(u"<!DOCTYPE html>\n<html lang=\"ar\" dir=\"rtl\">"_s));
    EXPECT_TRUE(html.contains(u"<meta charset=\"UTF-8\">"_s));
    EXPECT_TRUE(html.contains(u"<title>قائمة &lt;المقررات&gt;</title>"_s));
    // The webFonts text goes into the font @import with display=swap appended.
    EXPECT_TRUE(html.contains(
        u"@import url('https://fonts.googleapis.com/css2?family=Inter:wght@400;600;700&display=swap');"_s));
    EXPECT_TRUE(html.contains(u"img.brand-logo { max-height: 75px; max-width: 100%;"_s)) << "the heading's own rules";
    EXPECT_TRUE(html.contains(u"th { font-weight: 700; }"_s));
    EXPECT_TRUE(html.contains(u"<thead><tr><th>#</th><th>اسم المقرر</th></tr></thead>"_s));
    // Escaped, a Latin name isolated in its own direction and its words of signs kept whole.
    EXPECT_TRUE(
        html.contains(u"<tr><td>1</td><td><bdi>A &amp; <span class=\"unit\">&lt;B&gt;</span></bdi></td></tr>"_s));
    EXPECT_TRUE(html.contains(
        u"<td><bdi><span class=\"unit\">&quot;q&quot;</span> <span class=\"unit\">&#39;x&#39;</span></bdi></td>"_s));
    // The heading must come before the table.
    EXPECT_TRUE(html.indexOf(u"<div class=\"header\">"_s) < html.indexOf(u"<table>"_s));
    EXPECT_TRUE(html.contains(u"window.onload = function() { window.print(); };"_s));
}

// Offline the page prints in the program's own font, which it carries, listed after each page's
// web font; the heading's and the tables' rules fall back to it as well.
TEST(PrintablePageTest, carriesTheProgramsFontAfterEachPagesWebFont)
{
    const QString html = coursesPage().html();
    // Each match captures the weight range and the base64 woff2 data of one embedded face.
    static const QRegularExpression face(
        u"@font-face \\{ font-family: 'Tovlira Cairo'; font-weight: ([0-9 ]+); src: url\\(data:font/woff2;base64,"
        u"([A-Za-z0-9+/=]+)\\) format\\('woff2'\\);"_s);
    QStringList weights;
    for (const QRegularExpressionMatch& found : face.globalMatch(html)) {
        weights << found.captured(1);
        // The decoded data must begin with the woff2 signature.
        EXPECT_TRUE(QByteArray::fromBase64(found.captured(2).toLatin1()).startsWith("wOF2"));
    }
    EXPECT_EQ(weights, (QStringList{u"100 500"_s, u"600 900"_s})) << "a regular and a bold face";
    // CSS ignores an @import that follows other rules, so the import has to precede the font
    // faces.
    EXPECT_LT(html.indexOf(u"@import"_s), html.indexOf(u"@font-face"_s)) << "an import must come first";
    struct Sheet {
        QString name;
        QString families;
    };
    // Each named sheet lists the embedded family right after its own web font, so a page printed
    // offline still finds a face.
    const Sheet sheets[] = {
        {u"courses"_s, u"font-family: 'Inter', 'Tovlira Cairo', sans-serif;"_s},
        {u"report"_s, u"font-family: 'Inter', 'Tovlira Cairo', sans-serif;"_s},
        {u"exam_schedule"_s, u"font-family: 'Tajawal', 'Tovlira Cairo', sans-serif;"_s},
        {u"student_movement"_s, u"font-family: 'Segoe UI', 'Tovlira Cairo', Arial, sans-serif;"_s},
        {u"branding_header"_s, u"font-family: 'Cairo', 'Tovlira Cairo', 'Segoe UI',"_s},
    };
    for (const Sheet& sheet : sheets)
        EXPECT_TRUE(printStyleSheet(sheet.name).contains(sheet.families)) << sheet.name.toStdString();
    // The branding header must not go from Cairo straight to sans-serif and skip the embedded
    // family.
    EXPECT_EQ(printStyleSheet(u"branding_header").count(u"font-family: 'Cairo', sans-serif"_s), 0);
}

TEST(PrintablePageTest, printsAtOnceAfterHalfASecondOrNotAtAll)
{
    struct Case {
        PrintablePage::Print print;
        QString script; // empty: no script
    };
    // OnLoad prints from window.onload, AfterDelay waits 500 ms with setTimeout, and None writes
    // no script. No variant adds a footer.
    const Case cases[] = {
        {PrintablePage::Print::OnLoad, u"window.print(); };"_s},
        {PrintablePage::Print::AfterDelay, u"setTimeout(function() { window.print(); }, 500);"_s},
        {PrintablePage::Print::None, QString()},
    };
    for (const Case& c : cases) {
        PrintablePage page = coursesPage();
        page.print = c.print;
        const QString html = page.html();
        EXPECT_EQ(html.contains(u"<script>"_s), !c.script.isEmpty());
        if (!c.script.isEmpty()) {
            EXPECT_TRUE(html.contains(c.script));
        }
        EXPECT_FALSE(html.contains(u"class=\"footer\""_s));
    }
}

TEST(PrintablePageTest, aTableNamesItsColumnsWidthsAndCarriesTheRulesThatKeepItOnThePage)
{
    // The third argument gives one class per column, and an empty one gives a bare col. Without
    // classes there is no colgroup at all.
    EXPECT_EQ(
        htmlTable({u"#"_s, u"القاعة"_s, u"السعة"_s}, u"<tr></tr>\n"_s, {u"col-position"_s, {}, u"col-number"_s}),
        u"<table>\n<colgroup><col class=\"col-position\"><col><col class=\"col-number\"></colgroup>\n"
        u"<thead><tr><th>#</th><th>القاعة</th><th>السعة</th></tr></thead>\n<tbody>\n<tr></tr>\n</tbody>\n</table>"_s);
    EXPECT_FALSE(htmlTable({u"#"_s}, QString()).contains(u"colgroup"_s));
    // Every page carries the shared table rules before its own, which may only add to them.
    const QString html = coursesPage().html();
    // The shared rules must precede the page's own style sheet so the page can only add to them. A
    // header group repeats on each printed page, and rows are not broken across pages.
    const qsizetype shared = html.indexOf(u"table { width: 100%; table-layout: fixed; }"_s);
    ASSERT_GE(shared, 0);
    EXPECT_LT(shared, html.indexOf(u"th { font-weight: 700; }"_s));
    EXPECT_TRUE(html.contains(u"thead { display: table-header-group; }"_s));
    EXPECT_TRUE(html.contains(u"tr { break-inside: avoid; page-break-inside: avoid; }"_s));
}

TEST(PrintablePageTest, aTablesFooterIsEscapedInOneBlockWithItsLastRow)
{
    const QString rows = u"<tr><td>1</td></tr>\n<tr><td>2</td></tr>\n"_s;
    // All rows but the last go in the first tbody. The last row and the footer row share a second
    // tbody classed table-end even-end, with the escaped footer spanning both columns.
    const QString html = htmlTableWithFooter({u"#"_s, u"اسم المقرر"_s}, rows, {u"col-position"_s, {}},
                                             QStringLiteral("تم إنشاء هذا التقرير بواسطة <قسم>"));
    EXPECT_TRUE(html.contains(u"<tbody>\n<tr><td>1</td></tr>\n</tbody>\n<tbody class=\"table-end even-end\">\n"
                              u"<tr><td>2</td></tr>\n<tr class=\"footer-row\"><td class=\"footer\" colspan=\"2\">"
                              u"تم إنشاء هذا التقرير بواسطة &lt;قسم&gt;</td></tr>\n</tbody>\n</table>"_s));
}

TEST(PrintablePageTest, writesTheFileByNameReplacingAnEarlierOneAndOpensIt)
{
    RecordingLauncher launcher;
    PrintablePage page = coursesPage();
    ASSERT_TRUE(openPrintablePage(page, launcher).has_value());
    // The second write under the same name replaces the first, and the file then holds exactly the
    // changed page.
    page.body = QStringLiteral("<p>second</p>");
    const Result<SavedFile> written = openPrintablePage(page, launcher);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->path, QDir(userTempFolder()).filePath(u"courses.html"_s));
    EXPECT_TRUE(written->opened);
    EXPECT_EQ(fileText(written->path), page.html());
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(launcher.opened.last(), QUrl::fromLocalFile(written->path));
}

// Another account's page of the same name in the shared temporary folder, which this user cannot
// replace (a folder stands for it here, as even an administrator cannot put a file over one),
// does not stop a print; the page written is its user's alone.
TEST(PrintablePageTest, aPrintGoesToTheUsersOwnFolderReadableByItsUserAlone)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows' temporary folder is the user's own";
#endif
    // leftover lies in the shared QDir::tempPath, not in userTempFolder, and a directory takes the
    // page's name there.
    const QString leftover = QDir(QDir::tempPath()).filePath(u"courses.html"_s);
    ASSERT_TRUE(QDir().mkpath(leftover + u"/page"_s));
    RecordingLauncher launcher;
    const Result<SavedFile> written = openPrintablePage(coursesPage(), launcher);
    // The blocking folder is removed before the asserts, so a failing test leaves nothing behind.
    QDir(leftover).removeRecursively();
    ASSERT_TRUE(written.has_value()) << written.error().userMessage().toStdString();
    const QFileInfo page(written->path);
    EXPECT_EQ(page.fileName(), u"courses.html"_s);
    // The running user's bits are masked off. What remains must be read and write for the owner
    // only, and read, write and execute for the owner on the folder.
    EXPECT_EQ(page.permissions() & ~userPermissions, QFile::ReadOwner | QFile::WriteOwner) << "mode 0600";
    EXPECT_EQ(QFileInfo(page.path()).permissions() & ~userPermissions,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
        << "in a folder of mode 0700";
}

TEST(PrintablePageTest, reportsAFileThatCouldNotBeWrittenOrWhereOneNoProgramOpenedLies)
{
    RecordingLauncher launcher;
    PrintablePage unwritable = coursesPage();
    // A name through folders that do not exist cannot be written, so the result is an error and
    // the launcher is never asked.
    unwritable.fileName = QStringLiteral("no/such/folder/report.html");
    EXPECT_FALSE(openPrintablePage(unwritable, launcher).has_value());
    EXPECT_TRUE(launcher.opened.isEmpty()) << "nothing is opened that was not written";

    launcher.openResult = false;
    const Result<SavedFile> unopened = openPrintablePage(coursesPage(), launcher);
    ASSERT_TRUE(unopened.has_value()) << "the page was written";
    EXPECT_FALSE(unopened->opened);
    EXPECT_TRUE(QFile::exists(unopened->path));
    // The path sits between the left-to-right isolate marks U+2066 and U+2069, so it keeps its own
    // order inside the Arabic sentence.
    EXPECT_EQ(unopened->unopenedText(),
              u"لم يفتح أي برنامج الملف، وقد حُفظ في: \u2066"_s + QDir::toNativeSeparators(unopened->path) + u"\u2069"_s)
        << "the user is told where to find it";
    EXPECT_EQ(launcher.opened.size(), 1) << "no second copy is made";
}

} // namespace
