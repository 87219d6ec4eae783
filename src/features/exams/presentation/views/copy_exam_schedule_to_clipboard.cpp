/*
 * Writes the exporter's clipboard text for the given exams to the system clipboard, then shows a
 * success snack bar from the anchor widget. The function does not check for an empty list.
 */
#include "features/exams/presentation/views/copy_exam_schedule_to_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/widgets/snack_bar.h"
#include "features/exams/export/exam_schedule_exporter.h"

using namespace Qt::StringLiterals;

void copyExamScheduleToClipboard(QWidget* anchor, const QList<Exam>& exams, bool includeCreatedBy)
{
    QGuiApplication::clipboard()->setText(ExamScheduleExporter::clipboardText(exams, includeCreatedBy));
    SnackBar::show(anchor, u"تم نسخ الجدول إلى الحافظة"_s, SnackBar::Kind::Success);
}
