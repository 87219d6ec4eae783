#include "platform/gui/desktop_file_picker.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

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

// Qt's own dialog in the program's words and directions: its labels in Arabic whether or not the
// toolkit's Arabic texts are at hand; the folder's path and the file's name left to right, as
// paths are written, inside the right-to-left dialog; the detailed list's columns as wide as what
// they hold. The dialog's parts are found by the names Qt gives them.
void arrange(QFileDialog& dialog)
{
    // Like the program's own dialogs, it belongs to its window: no minimising or maximising.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    dialog.setLabelText(QFileDialog::LookIn, u"البحث في:"_s);
    dialog.setLabelText(QFileDialog::FileName, u"اسم الملف:"_s);
    dialog.setLabelText(QFileDialog::FileType, u"نوع الملف:"_s);
    dialog.setLabelText(QFileDialog::Accept, u"فتح"_s);
    dialog.setLabelText(QFileDialog::Reject, u"إلغاء"_s);
    for (const QString& path : {u"lookInCombo"_s, u"fileNameEdit"_s}) {
        if (auto* field = dialog.findChild<QWidget*>(path))
            field->setLayoutDirection(Qt::LeftToRight);
    }
    if (auto* details = dialog.findChild<QTreeView*>(u"treeView"_s))
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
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
    arrange(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
