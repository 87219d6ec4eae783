#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/export/printable_page.h"
#include "core/result.h"

class BrandingService;
class ExternalLauncher;

// The file exports of the table reports: a CSV file of a fixed name in the downloads folder and
// the printable "report.html" in the temporary folder, each replacing the previous one. Both give
// the written path, or a failure when nothing could be written or opened.
class ReportExporter {
public:
    static inline const QString printFileName = QStringLiteral("report.html");

    // The shorter forms use the registered launcher and branding values.
    // The rows with the header row first; written as "<fileName>.csv".
    [[nodiscard]] static Result<SavedFile> exportCsv(const QList<QStringList>& rows, const QString& fileName,
                                                     ExternalLauncher& launcher);
    [[nodiscard]] static Result<SavedFile> exportCsv(const QList<QStringList>& rows, const QString& fileName);

    // The headers ("#" first), the ready body rows, whose cells the caller has escaped, and the
    // columns' width classes (ReportTable::columnClasses).
    [[nodiscard]] static Result<SavedFile> printHtml(const QString& title, const QStringList& headers,
                                                     const QString& rowsHtml, const QStringList& columnClasses,
                                                     const BrandingService& branding, ExternalLauncher& launcher);
    [[nodiscard]] static Result<SavedFile> printHtml(const QString& title, const QStringList& headers,
                                                     const QString& rowsHtml, const QStringList& columnClasses);

    // The page printHtml writes, headed and footed by the branding values.
    [[nodiscard]] static PrintablePage reportPage(const QString& title, const QStringList& headers,
                                                  const QString& rowsHtml, const QStringList& columnClasses,
                                                  const BrandingService& branding);
};

// The footer line of the printed reports from the institution and department names.
[[nodiscard]] QString buildReportFooterText(const BrandingService& branding);
// The same with the registered BrandingService.
[[nodiscard]] QString buildReportFooterText();
