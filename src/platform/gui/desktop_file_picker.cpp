#include "platform/gui/desktop_file_picker.h"

#include <QApplication>
#include <QFileDialog>

using namespace Qt::StringLiterals;

std::optional<QString> DesktopFilePicker::pickFile(const QStringList& extensions)
{
    QStringList filters;
    for (const QString& extension : extensions)
        filters << u"%1 (*.%2)"_s.arg(extension.toUpper(), extension);
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(), filters.join(u";;"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
