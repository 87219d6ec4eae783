/*
 * Writes the table reports to files: the CSV export and the printable page both delegate to the
 * shared export helpers. The overloads without a branding service or launcher take them from the
 * service locator. The printable page combines a branding header, the caller's table rows and a
 * footer line built from the branding names.
 */
#include "features/reports/export/report_exporter.h"

#include "core/export/branding_header.h"
#include "core/export/branding_service.h"
#include "core/export/save_csv_file.h"
#include "core/service_locator.h"
#include "platform/external_launcher.h"

using namespace Qt::StringLiterals;

namespace {

// Dereferences what the locator returns, so the short overloads expect a BrandingService
// registered there.
const BrandingService& registeredBranding()
{
    return *locator().get<BrandingService>();
}

} // namespace

Result<SavedFile> ReportExporter::exportCsv(const QList<QStringList>& rows, const QString& fileName,
                                            ExternalLauncher& launcher)
{
    return saveCsvFile(fileName, rows, launcher);
}

Result<SavedFile> ReportExporter::exportCsv(const QList<QStringList>& rows, const QString& fileName)
{
    return saveCsvFile(fileName, rows);
}

PrintablePage ReportExporter::reportPage(const QString& title, const QStringList& headers, const QString& rowsHtml,
                                         const QStringList& columnClasses, const BrandingService& branding)
{
    return {.fileName = printFileName,
            .title = title,
            .webFonts = u"family=Inter:wght@400;600;700"_s,
            .styleSheet = printStyleSheet(u"report"),
            .heading = buildBrandingHeader(title, branding),
            .body = htmlTableWithFooter(headers, rowsHtml, columnClasses, buildReportFooterText(branding))};
}

Result<SavedFile> ReportExporter::printHtml(const QString& title, const QStringList& headers, const QString& rowsHtml,
                                            const QStringList& columnClasses, const BrandingService& branding,
                                            ExternalLauncher& launcher)
{
    return openPrintablePage(reportPage(title, headers, rowsHtml, columnClasses, branding), launcher);
}

Result<SavedFile> ReportExporter::printHtml(const QString& title, const QStringList& headers, const QString& rowsHtml,
                                            const QStringList& columnClasses)
{
    // Takes both the branding and the launcher from the locator.
    return printHtml(title, headers, rowsHtml, columnClasses, registeredBranding(), *locator().get<ExternalLauncher>());
}

// Three cases. No names gives a fixed line. Both names give the prefix, the department, a dash and
// the institution, department first. One name alone gives the prefix and that name.
QString buildReportFooterText(const BrandingService& branding)
{
    const std::optional<QString>& institution = branding.mainOrgName();
    const std::optional<QString>& department = branding.deptName();
    if (!institution && !department)
        return u"طُبع بواسطة نظام Tovlira"_s;
    const QString prefix = u"تم إنشاء هذا التقرير بواسطة "_s;
    if (institution && department)
        return prefix + *department + u" — "_s + *institution;
    // Reached with exactly one name present, so the chain yields that name and never uses its
    // empty fallback.
    return prefix + institution.value_or(department.value_or(QString()));
}

QString buildReportFooterText()
{
    return buildReportFooterText(registeredBranding());
}
