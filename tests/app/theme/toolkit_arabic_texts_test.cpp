#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/theme/app_theme.h"

using namespace Qt::StringLiterals;

// The file dialog's kind column: a folder and a drive read in Arabic, as the rest of the dialog.
TEST(ToolkitArabicTexts, TheFileDialogNamesFoldersAndDrivesInArabic)
{
    AppTheme::apply(*qobject_cast<QApplication*>(qApp));
    const QTemporaryDir folder;
    const QFileIconProvider icons;
    const QRegularExpression latinLetter(u"[A-Za-z]"_s);
    for (const QFileInfo& entry : {QFileInfo(folder.path()), QFileInfo(QDir::rootPath())}) {
        const QString kind = icons.type(entry);
        EXPECT_FALSE(kind.isEmpty());
        EXPECT_FALSE(kind.contains(latinLetter)) << kind.toStdString();
    }
}
