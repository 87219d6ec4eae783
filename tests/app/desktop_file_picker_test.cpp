/*
 * Checks that the desktop picker opens Qt's own file dialog rather than the native one, laid out
 * right to left, titled as asked and centred on the window it was opened from. It also checks the
 * starting folder, which falls back to Documents when Downloads is missing. openFromActiveWindow
 * queues a zero-delay timer before calling pickFile. The timer first fires inside the picker's
 * modal loop, records the shown dialog into an OpenedDialog and rejects it, so pickFile returns
 * nullopt.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include "platform/gui/desktop_file_picker.h"
#include "platform/user_folders.h"

using namespace Qt::StringLiterals;

namespace {

// The direction defaults are the opposite of what the test expects, so a field the timer never
// fills fails its check rather than passing by chance.
struct OpenedDialog {
    bool found = false;
    QString title;
    QString folder;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool ownDialog = false;
    QPoint centre;
    Qt::LayoutDirection pathDirection = Qt::RightToLeft;
    Qt::LayoutDirection nameDirection = Qt::RightToLeft;
    QString acceptLabel;
    Qt::WindowFlags flags;
};

// Opens the picker from the active window and reads the dialog it shows, then cancels it.
OpenedDialog openFromActiveWindow(const FilePicker::Request& request)
{
    OpenedDialog opened;
    // A zero-delay timer fires only once an event loop runs, here the modal dialog's own inside
    // pickFile, so the lambda sees the dialog while it is open.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = {true,
                  dialog->windowTitle(),
                  QDir(dialog->directory()).absolutePath(),
                  dialog->layoutDirection(),
                  dialog->testOption(QFileDialog::DontUseNativeDialog),
                  dialog->frameGeometry().center(),
                  dialog->findChild<QWidget*>(u"lookInCombo"_s)->layoutDirection(),
                  dialog->findChild<QWidget*>(u"fileNameEdit"_s)->layoutDirection(),
                  dialog->labelText(QFileDialog::Accept),
                  dialog->windowFlags()};
        // Rejecting ends the modal loop, which is why pickFile below must return nullopt.
        dialog->reject();
    });
    EXPECT_EQ(DesktopFilePicker().pickFile(request), std::nullopt) << "cancelled";
    return opened;
}

TEST(DesktopFilePicker, opensItsOwnArabicDialogInTheUsersFolderCentredOnTheWindow)
{
    const QString documents = UserFolders::writableLocation(QStandardPaths::DocumentsLocation);
    const QString downloads = UserFolders::writableLocation(QStandardPaths::DownloadLocation);
    // Documents is created once, so it exists for the case that falls back to it.
    ASSERT_TRUE(QDir().mkpath(documents));
    QWidget window;
    // Within the offscreen screen (800x800), which the dialog is kept on.
    window.setGeometry(40, 60, 720, 620);
    window.show();
    struct Case {
        FilePicker::StartFolder startIn;
        bool downloadsExists;
        QString opensIn;
    };
    // Downloads asked for and present opens there; Downloads asked for but removed falls back to
    // Documents; Documents asked for opens there whether or not Downloads exists.
    const Case cases[] = {
        {FilePicker::StartFolder::Downloads, true, downloads},
        {FilePicker::StartFolder::Downloads, false, documents},
        {FilePicker::StartFolder::Documents, true, documents},
    };
    for (const Case& c : cases) {
        if (c.downloadsExists)
            ASSERT_TRUE(QDir().mkpath(downloads));
        else
            ASSERT_TRUE(QDir(downloads).removeRecursively());
        // The user asks from the window, which is active then.
        window.activateWindow();
        // The picker takes its parent from the active window, so the window must be active before
        // each open.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        const OpenedDialog opened =
            openFromActiveWindow({.title = u"اختر ملف المقررات"_s, .extensions = {u"csv"_s}, .startIn = c.startIn});

        ASSERT_TRUE(opened.found) << "a dialog of Qt's own, modal over the window";
        EXPECT_EQ(opened.title, u"اختر ملف المقررات"_s);
        EXPECT_EQ(opened.folder, QDir(c.opensIn).absolutePath());
        EXPECT_EQ(opened.direction, Qt::RightToLeft);
        EXPECT_TRUE(opened.ownDialog);
        // A path reads left to right ("/home/…/Downloads", "C:\Users"), the dialog around it right to left.
        EXPECT_EQ(opened.pathDirection, Qt::LeftToRight);
        EXPECT_EQ(opened.nameDirection, Qt::LeftToRight);
        EXPECT_EQ(opened.acceptLabel, u"فتح"_s);
        EXPECT_FALSE(opened.flags & Qt::WindowMinMaxButtonsHint);
        // The window's frame (40, 60, 720×620) centres near (399, 369), so a dialog centred at
        // (401, 371) still passes with a distance of 4.
        EXPECT_LE((opened.centre - window.frameGeometry().center()).manhattanLength(), 4)
            << opened.centre.x() << "," << opened.centre.y();
    }
}

} // namespace
