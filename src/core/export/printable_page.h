#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/export/saved_file.h"
#include "core/result.h"

class ExternalLauncher;

// A printable right-to-left page: the heading and the page's body, with the heading's and the
// tables' print style sheets, the program's own font (which the style sheets name after their web
// font, for a print without a network), the page's own rules and, unless told otherwise, a script
// that prints the page once it has loaded:
//
//   PrintablePage page{.fileName = u"courses.html"_s, .title = title,
//                      .webFonts = u"family=Inter:wght@400;600;700"_s,
//                      .styleSheet = printStyleSheet(u"courses"),
//                      .heading = buildBrandingHeader(title),
//                      .body = htmlTable(headers, htmlRows(rows))};
//   const Result<SavedFile> written = openPrintablePage(page);
struct PrintablePage {
    enum class Print {
        None,
        OnLoad,
        // Half a second after loading, so the fonts and logos are in place.
        AfterDelay,
    };
    static constexpr int printDelayMilliseconds = 500;

    // The file's name in the user's own temporary folder; an earlier file of that name is replaced.
    QString fileName = {};
    // The document title; escaped when placed.
    QString title = {};
    // The web-font query ("family=Tajawal:wght@400;700"), imported from the WEB_FONTS_URL service;
    // none when empty. Without a network the page falls back to the families after it.
    QString webFonts = {};
    QString styleSheet = {};
    // Ready HTML: the callers escape every stored text they place.
    QString heading = {};
    QString body = {};
    Print print = Print::OnLoad;

    [[nodiscard]] QString html() const;
};

// Writes the page as UTF-8 into the user's own temporary folder (userTempFolder()), readable by
// its user alone, and opens it with the launcher. Gives the written file and whether a program
// opened it; a failure when it could not be written.
[[nodiscard]] Result<SavedFile> openPrintablePage(const PrintablePage& page, ExternalLauncher& launcher);
// The same with the registered launcher.
[[nodiscard]] Result<SavedFile> openPrintablePage(const PrintablePage& page);

// "<th>" cells of the texts, escaped, their Latin names isolated, joined with nothing between them.
[[nodiscard]] QString htmlHeaderCells(const QStringList& headers);
// One "<tr>" of such "<td>" cells per row; the cells of the `unitColumns` are units that never
// break (a code, a date).
[[nodiscard]] QString htmlRows(const QList<QStringList>& rows, const QList<qsizetype>& unitColumns = {});
// A table of the header cells and ready body rows, whose cells the caller has escaped.
// `columnClasses` holds one class per column, whose width the page's style sheet sets (a column
// without a width shares what the others leave); the shared table rules lay the columns out by
// these widths, not by their texts.
[[nodiscard]] QString htmlTable(const QStringList& headers, const QString& rowsHtml,
                                const QStringList& columnClasses = {});
// The same table with a footer line under its rows: the last row and the footer share one block
// that is never split, so the footer never starts a printed sheet alone, whatever the number of
// rows. The footer's text is escaped, its Latin names isolated.
[[nodiscard]] QString htmlTableWithFooter(const QStringList& headers, const QString& rowsHtml,
                                          const QStringList& columnClasses, const QString& footer);
// The "<colgroup>" of one "<col>" per class, or nothing without classes.
[[nodiscard]] QString htmlColumnGroup(const QStringList& columnClasses);
// A print style sheet of the resources (assets/print/<name>.css); empty when there is none.
[[nodiscard]] QString printStyleSheet(QStringView name);
