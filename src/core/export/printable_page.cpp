/*
 * Builds the HTML of a printable page and of the tables placed in it, then writes the page to the
 * user's temporary folder and opens it. html() joins the title, the web-font import, the embedded
 * font faces, the shared and per-page style sheets, the heading, the body and the print script
 * into one document. The table helpers build header cells, rows, column groups and whole tables,
 * passing each text through latinNamesIsolatedHtml() or unitHtml(). Style sheets and fonts are
 * read from the program's resources, and a missing one gives an empty string instead of an error.
 */
#include "core/export/printable_page.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include "core/app_config.h"
#include "core/export/branding_header.h"
#include "core/export/save_csv_file.h"
#include "core/service_locator.h"
#include "platform/external_launcher.h"
#include "platform/user_temp_folder.h"

using namespace Qt::StringLiterals;

namespace {

// The AppConfig key whose value replaces the default web-font service address.
const QString webFontsSetting = u"WEB_FONTS_URL"_s;
const QString defaultWebFontsUrl = u"https://fonts.googleapis.com/css2"_s;
// Shares of the font's size above and below the baseline.
constexpr int embeddedAscent = 88;
constexpr int embeddedDescent = 30;

QString webFontsImport(const QString& query)
{
    // An empty query gives no import at all. The service address comes from AppConfig once the
    // configuration is loaded, and the default is used otherwise. A configured empty address turns
    // the import off. A query "family=Inter:wght@400" gives @import
    // url('<service>?family=Inter:wght@400&display=swap').
    if (query.isEmpty())
        return {};
    const QString service =
        AppConfig::isLoaded() ? AppConfig::value(webFontsSetting, defaultWebFontsUrl) : defaultWebFontsUrl;
    if (service.isEmpty())
        return {};
    return u"@import url('%1?%2&display=swap');\n"_s.arg(service, query);
}

// The program's own font, carried in the page for when its web font cannot load. Its lines are set
// as tall as the web fonts' rather than Cairo's own, so a print costs no more paper.
QString embeddedFontFace(QStringView file, QStringView weights)
{
    QFile font(u":/assets/print/%1.woff2"_s.arg(file));
    // A missing font resource drops only that face; the page still builds.
    if (!font.open(QIODevice::ReadOnly))
        return {};
    return u"@font-face { font-family: 'Tovlira Cairo'; font-weight: %1; "
           u"src: url(data:font/woff2;base64,%2) format('woff2'); "
           u"ascent-override: %3%; descent-override: %4%; line-gap-override: 0%; }\n"_s.arg(
               weights, QString::fromLatin1(font.readAll().toBase64()), QString::number(embeddedAscent),
               QString::number(embeddedDescent));
}

const QString& embeddedFonts()
{
    // Built once, on first use, as a function-local static. The regular file serves weights 100 to
    // 500 and the bold file 600 to 900.
    static const QString faces =
        embeddedFontFace(u"cairo-regular", u"100 500") + embeddedFontFace(u"cairo-bold", u"600 900");
    return faces;
}

QString printScript(PrintablePage::Print print)
{
    switch (print) {
    case PrintablePage::Print::None:
        return {};
    case PrintablePage::Print::OnLoad:
        return u"<script>window.onload = function() { window.print(); };</script>\n"_s;
    case PrintablePage::Print::AfterDelay:
        return u"<script>window.onload = function() { setTimeout(function() { window.print(); }, %1); };</script>\n"_s
            .arg(PrintablePage::printDelayMilliseconds);
    }
    // Reached only by a value outside the three listed ones.
    return {};
}

} // namespace

QString PrintablePage::html() const
{
    // The nine arguments fill %1 to %9 in order. Only the title is escaped here; the heading, body
    // and style sheet are placed exactly as given.
    return u"<!DOCTYPE html>\n<html lang=\"ar\" dir=\"rtl\">\n<head>\n<meta charset=\"UTF-8\">\n"
           u"<title>%1</title>\n<style>\n%2%3%4\n%5\n%6\n</style>\n</head>\n<body>\n%7\n%8\n%9</body>\n</html>\n"_s.arg(
               escapeHtml(title), webFontsImport(webFonts), embeddedFonts(), printStyleSheet(u"branding_header"),
               printStyleSheet(u"paged_table"), styleSheet, heading, body, printScript(print));
}

Result<SavedFile> openPrintablePage(const PrintablePage& page, ExternalLauncher& launcher)
{
    const QString folder = userTempFolder();
    const QString path = QDir(folder).filePath(page.fileName);
    // An empty folder from userTempFolder() fails at once, before any path is written; a failed
    // write gives the same file_write_failed failure.
    if (folder.isEmpty() || !writeOwnFile(path, page.html().toUtf8()))
        return fail(ServerFailure(u"تعذر حفظ الملف "_s + page.fileName, u"file_write_failed"_s));
    // The page counts as saved even when the launcher opens nothing; `opened` reports that
    // separately.
    return SavedFile{.path = path, .opened = launcher.open(QUrl::fromLocalFile(path))};
}

Result<SavedFile> openPrintablePage(const PrintablePage& page)
{
    return openPrintablePage(page, *locator().get<ExternalLauncher>());
}

QString htmlHeaderCells(const QStringList& headers)
{
    QString html;
    for (const QString& header : headers)
        html += u"<th>%1</th>"_s.arg(latinNamesIsolatedHtml(header));
    return html;
}

QString htmlRows(const QList<QStringList>& rows, const QList<qsizetype>& unitColumns)
{
    QString html;
    for (const QStringList& row : rows) {
        html += u"<tr>"_s;
        for (qsizetype column = 0; column < row.size(); ++column)
            html += u"<td>%1</td>"_s.arg(unitColumns.contains(column) ? unitHtml(row[column])
                                                                      : latinNamesIsolatedHtml(row[column]));
        html += u"</tr>\n"_s;
    }
    return html;
}

QString htmlTable(const QStringList& headers, const QString& rowsHtml, const QStringList& columnClasses)
{
    return u"<table>\n%1<thead><tr>%2</tr></thead>\n<tbody>\n%3</tbody>\n</table>"_s.arg(
        htmlColumnGroup(columnClasses), htmlHeaderCells(headers), rowsHtml);
}

QString htmlTableWithFooter(const QStringList& headers, const QString& rowsHtml, const QStringList& columnClasses,
                            const QString& footer)
{
    // lastRow is where the last "<tr" starts. With no "<tr" it is 0, so the whole row text goes
    // into the end block.
    const qsizetype lastRow = qMax<qsizetype>(0, rowsHtml.lastIndexOf(u"<tr"_s));
    // The rows before the last keep their stripes; the block of the last row carries its own.
    const bool evenEnd = rowsHtml.count(u"<tr"_s) % 2 == 0;
    // With 4 rows the count is even and the end block gets "even-end"; with 3 it gets nothing.
    // colspan is the header count, so the footer spans all the header's columns.
    return u"<table>\n%1<thead><tr>%2</tr></thead>\n<tbody>\n%3</tbody>\n<tbody class=\"table-end%4\">\n%5"
           u"<tr class=\"footer-row\"><td class=\"footer\" colspan=\"%6\">%7</td></tr>\n</tbody>\n</table>"_s.arg(
               htmlColumnGroup(columnClasses), htmlHeaderCells(headers), rowsHtml.left(lastRow),
               evenEnd ? u" even-end"_s : QString(), rowsHtml.mid(lastRow), QString::number(headers.size()),
               latinNamesIsolatedHtml(footer));
}

QString htmlColumnGroup(const QStringList& columnClasses)
{
    if (columnClasses.isEmpty())
        return {};
    QString html = u"<colgroup>"_s;
    for (const QString& name : columnClasses)
        html += name.isEmpty() ? u"<col>"_s : u"<col class=\"%1\">"_s.arg(name);
    return html + u"</colgroup>\n"_s;
}

QString printStyleSheet(QStringView name)
{
    // The style sheet is read from the program's resources and decoded as UTF-8.
    QFile file(u":/assets/print/%1.css"_s.arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
