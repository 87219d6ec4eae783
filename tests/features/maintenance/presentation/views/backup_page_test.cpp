/*
 * Widget tests for the backup page over the local backups of BackupServices and the browser
 * launcher and fake Drive server of DriveFakes. The page is built once per test with a
 * BackupPageCubit over the backups and a Drive service from the fake settings, and a recording
 * file picker that answers the import dialog. Tests click the page's buttons, the action buttons
 * painted in the table's actions column and the restore confirmation, then read the snack bar, the
 * table model's roles and the database's college ids. Backups and restores end on the event loop,
 * so the helpers wait for the create button to be enabled again before reading results.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "app/dialogs/confirmation_dialog.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/info_box.h"
#include "app/widgets/progress_ring.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/table/list_area.h"
#include "app/widgets/table/row_table_delegate.h"
#include "app/widgets/table/row_table_model_base.h"
#include "app/widgets/table/row_table_view.h"
#include "features/maintenance/backup_services.h"
#include "features/maintenance/drive_fakes.h"
#include "features/maintenance/presentation/state/backup_page_cubit.h"
#include "features/maintenance/presentation/views/backup_page.h"
#include "support/checked_models.h"
#include "support/dialog_title.h"
#include "support/qt_printers.h"
#include "support/recording_file_picker.h"
#include "support/recording_navigator.h"
#include "support/wait_until.h"

using namespace Qt::StringLiterals;

namespace {

// Column 0 holds the file name and its detail text; this one holds the row's buttons in
// ActionsRole.
constexpr int actionsColumn = 1;

class BackupPageTest : public ::testing::Test, public BackupServices, public DriveFakes {
protected:
    BackupPageTest()
    {
        page = std::make_unique<BackupPage>(
            navigator, std::make_shared<BackupPageCubit>(backups, driveService(settings())), picker);
        // Applied to the page before it is shown and processes its first events.
        checkModels(page.get());
        page->resize(1280, 800);
        page->show();
        // The scrolled body is laid out from the event loop; clicks find its buttons only then.
        QCoreApplication::processEvents();
    }
    // Deferred deletes are flushed so nothing the page scheduled for deletion outlives the
    // fixture's services.
    ~BackupPageTest() override
    {
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class T = QWidget> [[nodiscard]] T* find(const QString& name) const
    {
        T* found = page->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // The first table view found under the page.
    [[nodiscard]] RowTableView* table() const { return page->findChild<RowTableView*>(); }
    [[nodiscard]] QString snackText() const
    {
        const SnackBar* bar = SnackBar::shownIn(page.get());
        return bar ? bar->text() : QString();
    }
    // The row's last button is the restore, the one before it (while linked) the upload.
    void clickAction(int row, bool restore = true) const
    {
        const QList<CellAction> actions =
            table()->model()->index(row, actionsColumn).data(RowTableModelBase::ActionsRole).value<QList<CellAction>>();
        QStyleOptionViewItem option;
        option.rect = table()->visualRect(table()->model()->index(row, actionsColumn));
        option.direction = table()->layoutDirection();
        const QList<QRect> buttons = RowTableDelegate::actionRects(static_cast<int>(actions.size()), option);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                          (restore ? buttons.back() : buttons.front()).center());
    }
    void clickRestore(int row) const { clickAction(row); }
    // Runs the event loop until the page's backup or restore has ended.
    void waitForTheEnd() const
    {
        ASSERT_TRUE(waitUntil([this] { return find<QPushButton>(u"createBackupButton"_s)->isEnabled(); },
                              std::chrono::minutes(1)));
    }
    // Clicks create and returns only once the backup has ended.
    void createBackup() const
    {
        QTest::mouseClick(find<QPushButton>(u"createBackupButton"_s), Qt::LeftButton);
        waitForTheEnd();
    }
    // 1 while Drive is unlinked (the restore), 2 once linked (upload and restore).
    [[nodiscard]] qsizetype actionCount(int row) const
    {
        return table()
            ->model()
            ->index(row, actionsColumn)
            .data(RowTableModelBase::ActionsRole)
            .value<QList<CellAction>>()
            .size();
    }
    // Answers the confirmation that the last action opened.
    void answer(bool confirm) const
    {
        auto* dialog = page->findChild<ConfirmationDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(shownTitle(dialog), u"تأكيد استعادة البيانات"_s);
        dialog->findChild<QPushButton*>(confirm ? u"confirmButton"_s : u"cancelButton"_s)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    RecordingNavigator navigator;
    // With no answer set it gives no file, as a cancelled pick would.
    std::shared_ptr<RecordingFilePicker> picker = std::make_shared<RecordingFilePicker>();
    std::unique_ptr<BackupPage> page;
};

} // namespace

TEST_F(BackupPageTest, ANewFolderShowsItsPathAndTheEmptyText)
{
    // In the platform's own form: C:\Users\... on Windows.
    EXPECT_EQ(find<InfoBox>(u"folderBox"_s)->text(), QDir::toNativeSeparators(backupsFolder()));
    // A folder with no backups shows the list area's empty view.
    EXPECT_EQ(find<ListArea>(u"listArea"_s)->view(), ListArea::View::Empty);
    EXPECT_EQ(find<ListArea>(u"listArea"_s)->statusContent().title, u"لا توجد نسخ احتياطية محلية حالياً"_s);
}

TEST_F(BackupPageTest, ANewBackupIsListedWithItsDetails)
{
    auto* create = find<QPushButton>(u"createBackupButton"_s);
    // Kept so the test can check that disabling the button during the work left its focus policy
    // as it was.
    const Qt::FocusPolicy focusable = create->focusPolicy();
    QTest::mouseClick(create, Qt::LeftButton);
    // Working off the window's thread: the page shows how far it has got and starts nothing else.
    EXPECT_TRUE(find<BusyOverlay>(u"busyOverlay"_s)->isVisible());
    EXPECT_TRUE(find<QProgressBar>(u"busyProgress"_s)->isVisible());
    EXPECT_FALSE(create->isEnabled());
    EXPECT_FALSE(find<QPushButton>(u"importButton"_s)->isEnabled());
    waitForTheEnd();
    EXPECT_TRUE(find<QPushButton>(u"importButton"_s)->isEnabled());
    EXPECT_EQ(create->focusPolicy(), focusable);

    EXPECT_EQ(snackText(), u"تم إنشاء النسخة الاحتياطية بنجاح!"_s);
    EXPECT_EQ(SnackBar::shownIn(page.get())->kind(), SnackBar::Kind::Success);
    ASSERT_EQ(table()->model()->rowCount(), 1);
    const QModelIndex name = table()->model()->index(0, 0);
    // The row's name is the file name of the only backup on disk.
    EXPECT_EQ(name.data().toString(), backups->listBackups().front().fileName());
    EXPECT_TRUE(name.data(RowTableModelBase::DetailRole).toString().startsWith(u"تاريخ الإنشاء: "_s));
    EXPECT_FALSE(find<BusyOverlay>(u"busyOverlay"_s)->isVisible());
}

TEST_F(BackupPageTest, ARowIsRestoredOnlyAfterTheConfirmation)
{
    // "kept" exists when the backup is taken and "later" only after it, so a restore is seen by
    // "later" going.
    addCollege(u"kept"_s);
    createBackup();
    addCollege(u"later"_s);

    // Row 0 is the only backup at this point.
    clickRestore(0);
    // A cancelled confirmation must leave both colleges.
    answer(false);
    EXPECT_EQ(collegeIds(), (QStringList{u"kept"_s, u"later"_s}));

    clickRestore(0);
    answer(true);
    waitForTheEnd();
    EXPECT_EQ(snackText(), u"تمت استعادة قاعدة البيانات بنجاح! تم استئناف الاتصال."_s);
    EXPECT_EQ(collegeIds(), QStringList{u"kept"_s});
    EXPECT_EQ(table()->model()->rowCount(), 2) << "the replaced database is listed at once";
}

TEST_F(BackupPageTest, AnImportedFileIsRefusedWithItsReason)
{
    // No answer is set yet, so this pick is cancelled and the page neither asks nor reports
    // anything.
    QTest::mouseClick(find<QPushButton>(u"importButton"_s), Qt::LeftButton);
    EXPECT_EQ(page->findChild<ConfirmationDialog*>(), nullptr) << "a cancelled pick asks nothing";
    EXPECT_TRUE(snackText().isEmpty());
    EXPECT_EQ(picker->titles.last(), u"اختر ملف النسخة الاحتياطية"_s);

    // A file that passes the picker but holds no database; the restore confirmation is still asked
    // before the import is tried.
    picker->answer = fileWith("plain words");
    QTest::mouseClick(find<QPushButton>(u"importButton"_s), Qt::LeftButton);
    answer(true);
    waitForTheEnd();

    EXPECT_TRUE(snackText().startsWith(u"فشل استيراد البيانات: الملف المستورد ليس ملف قاعدة بيانات صالح أو تالف: "_s))
        << snackText().toStdString();
    EXPECT_EQ(SnackBar::shownIn(page.get())->kind(), SnackBar::Kind::Error);
    // The failed import leaves the database readable.
    EXPECT_NO_THROW((void)collegeIds());
}

TEST_F(BackupPageTest, LinkingShowsTheUploadButtonsAndUnlinkingTakesThemAway)
{
    createBackup();
    EXPECT_EQ(find<QLabel>(u"driveTitle"_s)->text(), u"حساب Google Drive غير مرتبط"_s);
    EXPECT_EQ(actionCount(0), 1);

    // Linking opens the browser through the fake launcher and waits on the Drive card only, not
    // the whole page.
    QTest::mouseClick(find<QPushButton>(u"driveButton"_s), Qt::LeftButton);
    EXPECT_TRUE(find<ProgressRing>(u"driveRing"_s)->isVisible()) << "only the card waits for the browser";
    EXPECT_FALSE(find<BusyOverlay>(u"busyOverlay"_s)->isVisible());
    ASSERT_EQ(launcher->opened.size(), 1);
    // Plays the browser's return to the address the launcher was asked to open.
    redirect(launcher->opened.front());
    ASSERT_TRUE(waitUntil([&] { return find<QLabel>(u"driveTitle"_s)->text() == u"حساب Google Drive مرتبط"_s; }));
    EXPECT_EQ(snackText(), u"تم ربط حساب Google Drive بنجاح!"_s);
    EXPECT_EQ(actionCount(0), 2);
    EXPECT_EQ(find<QPushButton>(u"driveButton"_s)->text(), u"إلغاء الربط"_s);

    // The front button, the upload, which exists only while linked.
    clickAction(0, false);
    ASSERT_TRUE(waitUntil([&] { return snackText() == u"تم رفع النسخة الاحتياطية إلى السحابة بنجاح!"_s; }));
    EXPECT_FALSE(find<BusyOverlay>(u"busyOverlay"_s)->isVisible());

    // Unlinking asks nothing and reports at once.
    QTest::mouseClick(find<QPushButton>(u"driveButton"_s), Qt::LeftButton);
    EXPECT_EQ(snackText(), u"تم فصل حساب Google Drive بنجاح"_s);
    EXPECT_EQ(actionCount(0), 1);
}

// What Drive answers is checked before the page believes it: a page of HTML is no upload, and a
// token endpoint that fails is told by its fault.
TEST_F(BackupPageTest, DrivesFaultsAreToldByTheirKindAndNeverAsSuccess)
{
    createBackup();
    QTest::mouseClick(find<QPushButton>(u"driveButton"_s), Qt::LeftButton);
    redirect(launcher->opened.back());
    ASSERT_TRUE(waitUntil([&] { return snackText() == u"تم ربط حساب Google Drive بنجاح!"_s; }));
    // From here the fake server answers an upload with an HTML page.
    google.route(u"/upload/drive/v3/files"_s, {.contentType = "text/html", .body = "<html>Sign in</html>"});

    clickAction(0, false);
    ASSERT_TRUE(waitUntil([&] { return !find<BusyOverlay>(u"busyOverlay"_s)->isVisible(); }));
    EXPECT_EQ(snackText(), u"فشل الرفع السحابي: وصل من الخادم رد غير صالح"_s);

    // While linked, this click unlinks; the next one starts a new link whose token exchange gets
    // the 500 answer.
    QTest::mouseClick(find<QPushButton>(u"driveButton"_s), Qt::LeftButton);
    answerTokens("Internal Server Error", 500);
    QTest::mouseClick(find<QPushButton>(u"driveButton"_s), Qt::LeftButton);
    redirect(launcher->opened.back());
    ASSERT_TRUE(waitUntil([&] { return snackText().startsWith(u"فشل ربط الحساب"_s); }));
    EXPECT_EQ(snackText(), u"فشل ربط الحساب: لم يقبل الخادم الطلب (رمز الحالة 500)"_s);
}

// By keys: "استيراد ملف خارجي", then "استعادة واستبدال" in the question, which opens on "إلغاء".
// The import button waits while the restore runs and has the focus again at its end, rather than
// the window's next control.
TEST_F(BackupPageTest, ARestoreByKeysGivesTheFocusBackToItsButton)
{
    addCollege(u"kept"_s);
    createBackup();
    picker->answer = backups->listBackups().front().filePath();
    // Focus only counts in the active window, so the page and then the question are made active by
    // hand as the keys move between them.
    QApplication::setActiveWindow(page.get());
    auto* import = find<QPushButton>(u"importButton"_s);
    import->setFocus(Qt::TabFocusReason);

    QTest::keyClick(import, Qt::Key_Space);
    auto* question = page->findChild<ConfirmationDialog*>();
    ASSERT_NE(question, nullptr);
    QApplication::setActiveWindow(question);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), u"cancelButton"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), u"confirmButton"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The question closes with deleteLater; flushing removes it before the page is active again
    // and the restore is awaited.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setActiveWindow(page.get());
    waitForTheEnd();

    EXPECT_EQ(snackText(), u"تمت استعادة قاعدة البيانات بنجاح! تم استئناف الاتصال."_s);
    EXPECT_EQ(page->focusWidget(), import);
}
