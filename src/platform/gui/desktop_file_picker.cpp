#include "platform/gui/desktop_file_picker.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "platform/user_folders.h"

using namespace Qt::StringLiterals;

namespace {

QString filtersOf(const FilePicker::Request& request)
{
    QStringList filters;
    if (!request.filterName.isEmpty()) {
        QStringList patterns;
        for (const QString& extension : request.extensions)
            patterns << u"*."_s + extension;
        filters << u"%1 (%2)"_s.arg(request.filterName, patterns.join(u' '));
    } else {
        for (const QString& extension : request.extensions)
            filters << u"%1 (*.%2)"_s.arg(extension.toUpper(), extension);
    }
    return filters.join(u";;");
}

QString startFolderOf(FilePicker::StartFolder startIn)
{
    if (startIn == FilePicker::StartFolder::Downloads) {
        const QString downloads = UserFolders::writableLocation(QStandardPaths::DownloadLocation);
        if (!downloads.isEmpty() && QDir(downloads).exists())
            return downloads;
    }
    return UserFolders::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

std::optional<QString> DesktopFilePicker::pickFile(const Request& request)
{
    // A dialog of Qt's own with a parent opens centred on the parent's window.
    QFileDialog dialog(QApplication::activeWindow(), request.title, startFolderOf(request.startIn), filtersOf(request));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLayoutDirection(Qt::RightToLeft);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
