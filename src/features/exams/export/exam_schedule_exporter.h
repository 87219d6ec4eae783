#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/export/printable_page.h"
#include "core/result.h"
#include "features/exams/domain/exam.h"

class BrandingService;
class ExternalLauncher;

// An exam list as it leaves the program: CSV rows, tab-separated clipboard text, and the printable
// "exam_schedule.html" with its own branded heading, its exams framed by day and time slot. Exams
// keep the order they are given in.
class ExamScheduleExporter {
public:
    static inline const QString printFileName = QStringLiteral("exam_schedule.html");

    // What the printed page shows of one exam beside its cells.
    struct ScheduleRow {
        Exam exam;
        QString dayName;
        QString formattedDate;
        QString timeRange;

        bool operator==(const ScheduleRow&) const = default;
    };

    // The header row first; the creator column last when asked for.
    [[nodiscard]] static QList<QStringList> buildCsvRows(const QList<Exam>& exams, bool includeCreatedBy = false);
    // A header line and one line per exam as the clipboard's tab-separated text (tabSeparatedText).
    [[nodiscard]] static QString clipboardText(const QList<Exam>& exams, bool includeCreatedBy = false);
    [[nodiscard]] static ScheduleRow rowData(const Exam& exam);

    // The page of the exams under the title and, when not empty, the subtitle; every stored text
    // is escaped.
    [[nodiscard]] static PrintablePage page(const QList<Exam>& exams, const QString& title, const QString& subtitle,
                                            const BrandingService& branding);
    // Writes the page to the user's temporary folder and opens it: the written file and whether a
    // program opened it, or why it could not be written.
    [[nodiscard]] static Result<SavedFile> printSchedule(const QList<Exam>& exams, const QString& title,
                                                         const QString& subtitle, const BrandingService& branding,
                                                         ExternalLauncher& launcher);
    // The same with the registered branding values and launcher.
    [[nodiscard]] static Result<SavedFile> printSchedule(const QList<Exam>& exams, const QString& title,
                                                         const QString& subtitle = {});
};
