/*
 * Widget tests for the settings page and the update dialog, both over an UpdateService whose
 * manifest and installer files come from a FakeHttpServer, with HTTPS not required and 1.0.0 as
 * the current version. The installer starter and process exit are recording fakes the tests set up
 * or inspect. Tests route the server's answers, click or key through the page and the dialog, and
 * wait on the event loop for the snack bar, the dialog or the error box that the check or download
 * ends with. Dialogs built by dialogFor have no parent and are owned by the test; the one the
 * settings page opens is found as its child.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/theme/app_theme.h"
#include "app/widgets/info_box.h"
#include "app/widgets/progress_ring.h"
#include "app/widgets/snack_bar.h"
#include "features/maintenance/data/update_service.h"
#include "features/maintenance/presentation/state/settings_page_cubit.h"
#include "features/maintenance/presentation/state/update_dialog_cubit.h"
#include "features/maintenance/presentation/views/settings_page.h"
#include "features/maintenance/presentation/views/update_dialog.h"
#include "support/cut_texts.h"
#include "support/drawn_order.h"
#include "support/fake_http_server.h"
#include "support/qt_printers.h"
#include "support/recording_installer_starter.h"
#include "support/recording_navigator.h"
#include "support/shown_text.h"
#include "support/wait_until.h"

using namespace Qt::StringLiterals;

namespace {

// A label's text as read, without the marks that set its lines' directions and draw nothing.
QString readText(const QLabel* label)
{
    return withoutIsolates(label->text());
}

// The settings page and the update dialog over a fake manifest on 127.0.0.1.
class UpdatePagesTest : public ::testing::Test {
protected:
    // Drops the page and flushes deferred deletes, so nothing it scheduled outlives the server and
    // the service.
    ~UpdatePagesTest() override
    {
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void openPage()
    {
        // The page's cubit shares the fixture's update service and so its server.
        page = std::make_unique<SettingsPage>(navigator, std::make_shared<SettingsPageCubit>(updates));
        page->resize(1024, 600);
        page->show();
    }
    template <class T = QWidget> [[nodiscard]] T* find(const QWidget* root, const QString& name) const
    {
        T* found = root->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // The dialog has no parent and is shown at once, with its own cubit over the given info; the
    // returned pointer owns it.
    [[nodiscard]] std::unique_ptr<UpdateDialog> dialogFor(const UpdateInfo& info) const
    {
        auto dialog = std::make_unique<UpdateDialog>(std::make_shared<UpdateDialogCubit>(info, updates), nullptr);
        dialog->show();
        return dialog;
    }

    // Declared before updates, whose initializer reads server.url; members are built in
    // declaration order.
    FakeHttpServer server;
    std::shared_ptr<RecordingInstallerStarter> starter = std::make_shared<RecordingInstallerStarter>();
    std::shared_ptr<RecordingProcessExit> exit = std::make_shared<RecordingProcessExit>();
    std::shared_ptr<UpdateService> updates = std::make_shared<UpdateService>(
        UpdateSettings{.manifestUrl = server.url(u"/tovlira/update.json"_s), .httpsOnly = false}, u"1.0.0"_s, starter,
        exit);
    RecordingNavigator navigator;
    std::unique_ptr<SettingsPage> page;
};

} // namespace

TEST_F(UpdatePagesTest, SettingsTilesGoToTheirPages)
{
    openPage();
    // The version shown is the one the service was built with.
    EXPECT_EQ(find<QLabel>(page.get(), u"versionLabel"_s)->text(), u"الإصدار الحالي: 1.0.0"_s);
    QTest::mouseClick(find<QPushButton>(page.get(), u"brandingTile"_s), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(page.get(), u"backupTile"_s), Qt::LeftButton);
    EXPECT_EQ(navigator.visited, (QStringList{u"go /admin/branding"_s, u"go /admin/backup"_s}));
}

TEST_F(UpdatePagesTest, TheCheckShowsTheRingThenItsOutcome)
{
    // The manifest's version equals the current one, so the check must end as up to date.
    server.route(u"/tovlira/update.json"_s, {.body = R"({"version":"1.0.0"})"});
    openPage();
    auto* button = find<QPushButton>(page.get(), u"checkUpdatesButton"_s);

    QTest::mouseClick(button, Qt::LeftButton);
    // While the check runs the button is hidden and the ring shown in its place.
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(find<ProgressRing>(page.get(), u"checkUpdatesRing"_s)->isVisible());

    ASSERT_TRUE(waitUntil([&] { return SnackBar::shownIn(page.get()) != nullptr; }));
    EXPECT_EQ(SnackBar::shownIn(page.get())->text(), u"تطبيقك محدث لأحدث إصدار بالفعل (1.0.0)!"_s);
    EXPECT_TRUE(button->isVisible());
}

// The button gives way to the ring while the check runs: the focus waits in its place, so the next
// Tab goes on after it rather than from the page's start, and it is the button's again at the end.
TEST_F(UpdatePagesTest, TheFocusWaitsInTheCheckButtonsPlaceAndComesBack)
{
    server.route(u"/tovlira/update.json"_s, {.body = R"({"version":"1.0.0"})"});
    openPage();
    QApplication::setActiveWindow(page.get());
    auto* button = find<QPushButton>(page.get(), u"checkUpdatesButton"_s);
    button->setFocus(Qt::TabFocusReason);

    QTest::keyClick(button, Qt::Key_Space);
    ASSERT_FALSE(button->isVisible());
    // Where the focus waits while the button is hidden.
    QWidget* waiting = QApplication::focusWidget();
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(button->parentWidget()->isAncestorOf(waiting)) << "the focus stays in the update card";
    ASSERT_TRUE(waitUntil([&] { return SnackBar::shownIn(page.get()) != nullptr; }));
    EXPECT_EQ(QApplication::focusWidget(), button);

    QTest::keyClick(button, Qt::Key_Space);
    ASSERT_FALSE(button->isVisible());
    // Shift+Tab from the waiting place lands on backupTile, the widget before the button in tab
    // order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>(page.get(), u"backupTile"_s))
        << "Shift+Tab goes back from the button's place";
    ASSERT_TRUE(waitUntil([&] { return button->isVisible(); }));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"backupTile"_s) << "a focus the user moved stays";
}

TEST_F(UpdatePagesTest, ANewerVersionOpensTheDialog)
{
    // A higher version with a two-line changelog and no size, so the size reads 0.0 MB.
    server.route(u"/tovlira/update.json"_s, {.body = R"({"version":"1.1.0","changelog":"سطر أول\nسطر ثان"})"});
    openPage();
    QTest::mouseClick(find<QPushButton>(page.get(), u"checkUpdatesButton"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return page->findChild<UpdateDialog*>() != nullptr; }));
    const auto* dialog = page->findChild<UpdateDialog*>();
    EXPECT_EQ(find<QLabel>(dialog, u"versionLine"_s)->text(), u"الإصدار المتاح: 1.1.0 (الحجم: 0.0 MB)"_s);
    EXPECT_EQ(readText(find<QLabel>(dialog, u"changelog"_s)), u"سطر أول\nسطر ثان"_s);
}

// A manifest's changelog of 2 MB: the dialog lays out its first 4,000 characters only.
TEST_F(UpdatePagesTest, ALongChangelogIsShownByItsStart)
{
    // 3999 characters and a newline make exactly 4,000, so the long changelog shows these followed
    // by an ellipsis, and a changelog of exactly these shows no ellipsis.
    const QString start = QString(3999, u'ت') + u'\n';
    auto dialog = dialogFor({.version = u"2.0.0"_s, .changelog = start + QString(2 * 1024 * 1024, u'ز')});
    EXPECT_EQ(readText(find<QLabel>(dialog.get(), u"changelog"_s)), start + u"…"_s);

    auto exact = dialogFor({.version = u"2.0.0"_s, .changelog = start});
    EXPECT_EQ(readText(find<QLabel>(exact.get(), u"changelog"_s)), start);
}

// English names in a right-to-left changelog keep their order, on a line of their own or inside
// an Arabic one.
TEST_F(UpdatePagesTest, EachChangelogLineReadsInItsOwnDirection)
{
    // The theme gives the dialog its right-to-left direction, which the line checks rely on.
    AppTheme::apply(*qApp);
    auto dialog = dialogFor(
        {.version = u"2.0.0"_s, .changelog = u"- Programming in C++\n- إصلاح طباعة مقرر Intro to C#\n<Main Campus>"_s});
    const QLabel* changelog = find<QLabel>(dialog.get(), u"changelog"_s);
    ASSERT_EQ(changelog->layoutDirection(), Qt::RightToLeft);
    // The changelog keeps one line of text per line of the manifest's changelog.
    const QStringList lines = changelog->text().split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(drawnInWrittenOrder(lines[0], u"C++"_s, Qt::RightToLeft)) << qPrintable(lines[0]);
    EXPECT_TRUE(drawnInWrittenOrder(lines[1], u"C#"_s, Qt::RightToLeft)) << qPrintable(lines[1]);
    EXPECT_TRUE(drawnInWrittenOrder(lines[2], u"Campus>"_s, Qt::RightToLeft)) << qPrintable(lines[2]);
}

TEST_F(UpdatePagesTest, TheDialogOverTheSmallestWindowCutsNoText)
{
    AppTheme::apply(*qApp);
    // 1024 by 600 is the size the dialog is laid over here, with a required update and a long
    // changelog in both scripts.
    QWidget window;
    window.resize(1024, 600);
    window.show();
    const QString changelog = u"- تحسين سرعة توزيع المقاعد على القاعات الكبرى بمبنى الكليات العلمية الجديد\n"
                              u"- إصلاح طباعة جدول الامتحانات لمقرر Programming in C++ ومقرر Intro to C#\n"
                              u"- دعم استيراد المقررات من ملفات CSV كبيرة"_s;
    UpdateDialog dialog(
        std::make_shared<UpdateDialogCubit>(
            UpdateInfo{.version = u"2.10.0"_s, .changelog = changelog, .isRequired = true, .fileSize = 48 * 1048576},
            updates),
        &window);
    dialog.show();
    // Lays the dialog out before its labels are measured.
    QCoreApplication::processEvents();
    ASSERT_TRUE(find<QLabel>(&dialog, u"changelog"_s)->isVisible());
    // The texts cutTexts finds cut are printed if the list is not empty.
    const QStringList cut = cutTexts(dialog);
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(u'\n'));
}

TEST_F(UpdatePagesTest, ARequiredUpdateCannotBePutOff)
{
    // 3 × 1048576 bytes shows as 3.0 MB.
    auto dialog = dialogFor({.version = u"2.0.0"_s, .isRequired = true, .fileSize = 3 * 1048576});
    EXPECT_FALSE(find<QPushButton>(dialog.get(), u"laterButton"_s)->isVisible());
    // Escape must not close a required update's dialog.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(find<QLabel>(dialog.get(), u"versionLine"_s)->text(), u"الإصدار المتاح: 2.0.0 (الحجم: 3.0 MB)"_s);

    auto optional = dialogFor({.version = u"2.0.0"_s});
    // An optional update's later button closes the dialog.
    QTest::mouseClick(find<QPushButton>(optional.get(), u"laterButton"_s), Qt::LeftButton);
    EXPECT_FALSE(optional->isVisible());
}

TEST_F(UpdatePagesTest, AFailedUpdateShowsItsArabicReasonAndTheButtonsAgain)
{
    const QByteArray installer = "MZ installer";
    // The hex SHA-256 of the served installer, which a checksum must equal for the download to be
    // accepted.
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex());
    server.route(u"/files/setup.exe"_s, {.contentType = "application/octet-stream", .body = installer});
    struct Case {
        const char* what;
        QString file;
        QString checksum;
        std::optional<QString> starterFailure;
        QString shown;
    };
    // Each case fails at a different step: the file is missing (404), the checksum is all zeros
    // and so never matches, or the starter refuses with its own message, which is shown as a fixed
    // Arabic reason.
    const Case cases[] = {
        {"not found", u"gone.exe"_s, digest, std::nullopt, u"فشل تنزيل ملف التحديث: رمز الحالة 404"_s},
        {"digest mismatch", u"setup.exe"_s, QString(64, u'0'), std::nullopt, UpdateDialogCubit::checksumMismatch},
        {"installer cannot start", u"setup.exe"_s, digest, u"Permission denied"_s,
         u"فشل تشغيل مثبت التحديث: لم يتمكن النظام من تشغيل برنامج التثبيت"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the dialog opens so this case's starter answer is used when the download is
        // accepted.
        starter->failure = c.starterFailure;
        auto dialog = dialogFor({.version = u"2.0.0"_s,
                                 .downloadUrl = server.url(u"/files/"_s + c.file).toString(),
                                 .checksum = c.checksum});
        EXPECT_FALSE(find<InfoBox>(dialog.get(), u"updateError"_s)->isVisible());

        QTest::mouseClick(find<QPushButton>(dialog.get(), u"updateNowButton"_s), Qt::LeftButton);
        // While the download runs the update button is hidden and the status tells of the
        // download.
        EXPECT_FALSE(find<QPushButton>(dialog.get(), u"updateNowButton"_s)->isVisible());
        EXPECT_EQ(find<QLabel>(dialog.get(), u"updateStatus"_s)->text(), u"جاري تنزيل ملف التحديث..."_s);

        auto* error = find<InfoBox>(dialog.get(), u"updateError"_s);
        ASSERT_TRUE(waitUntil([&] { return error->isVisible(); }));
        EXPECT_EQ(error->text(), c.shown);
        EXPECT_TRUE(find<QPushButton>(dialog.get(), u"updateNowButton"_s)->isVisible());
        EXPECT_TRUE(find<QPushButton>(dialog.get(), u"laterButton"_s)->isVisible());
    }
    // No failed update asked the process to exit.
    EXPECT_TRUE(exit->codes.isEmpty());
}
