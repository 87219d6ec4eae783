#include "platform/gui/desktop_file_picker.h"

#include <QApplication>
#include <QFileDialog>

using namespace Qt::StringLiterals;

std::optional<QString> DesktopFilePicker::pickFile(const QStringList& extensions, const QString& filterName)
{
    QStringList filters;
    if (!filterName.isEmpty()) {
        QStringList patterns;
        for (const QString& extension : extensions)
            patterns << u"*."_s + extension;
        filters << u"%1 (%2)"_s.arg(filterName, patterns.join(u' '));
    } else {
        for (const QString& extension : extensions)
            filters << u"%1 (*.%2)"_s.arg(extension.toUpper(), extension);
    }
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(), filters.join(u";;"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
