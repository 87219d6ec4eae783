/*
 * Drives BackupPageCubit over the real local backup service from BackupServices, recording every
 * state it emits and every snack it asks for. The tests cover listing, creating and restoring
 * copies, a disk that fails after a rename, work kept off the window's thread, and the text of a
 * copy's details. Backups and restores end through the event loop, so each test waits by running
 * that loop until isBusy clears. A FailingReplacer or the WindowTurns below replaces the system's
 * file replacer, either to fail one step or to hold the restore until the window's loop has
 * turned. On Linux, Drive link changes are also tried against small disks that refuse writes.
 */
#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>

#include "core/disk_fault.h"
#include "features/maintenance/backup_services.h"
#include "features/maintenance/drive_fakes.h"
#include "features/maintenance/failing_replacer.h"
#include "features/maintenance/presentation/state/backup_page_cubit.h"
#include "features/maintenance/refusing_preferences.h"
#include "support/qt_printers.h"
#include "support/system_errors.h"
#include "support/wait_until.h"

using namespace Qt::StringLiterals;

namespace {

// One shown snack: its text and whether it is an error. The defaulted equality lets a test compare
// a whole list of snacks at once.
struct Snack {
    QString text;
    bool isError;
    bool operator==(const Snack&) const = default;
};

// The holder over the real backup service, with every state and snack it gives recorded.
class BackupPageCubitTest : public ::testing::Test, public BackupServices {
protected:
    // Recording starts in the constructor, before any call. The states vector therefore holds
    // every change, including the passing loading state that the listing test reads at index 0.
    BackupPageCubitTest()
    {
        QObject::connect(&cubit, &BackupPageCubit::stateChanged, [this] { states.push_back(cubit.state()); });
        QObject::connect(&cubit, &BackupPageCubit::snackRequested, [this](const QString& text, bool isError) {
            snacks.push_back({text, isError});
        });
    }

    // Runs the event loop until the holder's backup or restore has ended.
    static void waitForTheEnd(const BackupPageCubit& holder)
    {
        // Waits up to one minute. An ASSERT inside this void helper leaves only the helper, so on
        // a timeout the failure is recorded but the calling test carries on.
        ASSERT_TRUE(waitUntil([&holder] { return !holder.state().isBusy; }, std::chrono::minutes(1)));
    }

    // Base classes are built before members, so `backups` and driveService() from BackupServices
    // exist when the cubit takes them.
    BackupPageCubit cubit{backups, driveService()};
    std::vector<BackupPageState> states;
    std::vector<Snack> snacks;
};

// Counts the turns of the window's event loop while a backup or restore runs, and holds the
// worker's flush of the restore's copy until there have been a few: a restore that ran on the
// window's thread would wait for itself, and fail.
class WindowTurns : public SystemSteps {
public:
    // Called by the test's zero-interval timer on the window's thread, and only while the page is
    // busy. It wakes the waiting flush so that flush checks the count again.
    void turned()
    {
        const std::scoped_lock lock(m_mutex);
        ++m_turns;
        m_changed.notify_all();
    }
    [[nodiscard]] std::optional<SystemRefusal> flush(const QString& path) override
    {
        // Only the flush of the restore's `.restore` copy is held; every other flush goes straight
        // to the system.
        if (path.endsWith(u".restore"_s)) {
            std::unique_lock lock(m_mutex);
            // Holds until the window's loop has turned three times. If the restore ran on the
            // window's thread, no timer could fire during this wait. After a minute it returns a
            // refusal, so the restore fails instead of hanging the test.
            if (!m_changed.wait_for(lock, std::chrono::minutes(1), [this] { return m_turns >= 3; }))
                return SystemRefusal{.reason = u"the window's event loop did not turn"_s,
                                     .code = systemError::inputOutput};
        }
        return SystemSteps::flush(path);
    }
    // Read under the same lock that turned() and the worker's wait use.
    [[nodiscard]] int turns()
    {
        const std::scoped_lock lock(m_mutex);
        return m_turns;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_turns = 0;
};

} // namespace

// Loading ends without any wait: right after the call, exactly two state changes exist. The first
// sets isLoadingList and the last clears it. A fresh folder lists no copies and shows no snack.
TEST_F(BackupPageCubitTest, LoadingShowsTheFolderAndItsCopies)
{
    cubit.loadBackups();

    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0].isLoadingList);
    EXPECT_FALSE(cubit.state().isLoadingList);
    EXPECT_EQ(cubit.state().folderPath, backupsFolder());
    EXPECT_TRUE(cubit.state().backups.empty());
    EXPECT_TRUE(snacks.empty());
}

TEST_F(BackupPageCubitTest, ListingFailureIsReportedAndEndsTheLoading)
{
    // Opening for writing creates an empty file at the backups folder's path, so the listing finds
    // a file where it expects a folder.
    QFile blocker(backupsFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be

    cubit.loadBackups();

    ASSERT_EQ(snacks.size(), 1u);
    EXPECT_TRUE(snacks[0].isError);
    EXPECT_TRUE(snacks[0].text.startsWith(u"خطأ في تحميل النسخ المحلية: "_s));
    EXPECT_FALSE(cubit.state().isLoadingList);
}

TEST_F(BackupPageCubitTest, CreatingCoversThePageThenListsTheNewCopy)
{
    // createBackup returns with the page already busy at 0 percent. Everything after that arrives
    // through the event loop that waitForTheEnd runs.
    cubit.createBackup();

    EXPECT_TRUE(cubit.state().isBusy) << "the backup runs off the window's thread";
    EXPECT_EQ(cubit.state().busyMessage, u"جاري إنشاء نسخة احتياطية محلية..."_s);
    EXPECT_EQ(cubit.state().busyPercent, 0);
    waitForTheEnd(cubit);
    // Some recorded state reached 100 percent before the overlay closed; the final state has
    // cleared its busy fields.
    EXPECT_TRUE(std::ranges::any_of(states, [](const BackupPageState& s) { return s.busyPercent == 100; }));
    EXPECT_EQ(snacks, (std::vector<Snack>{{u"تم إنشاء النسخة الاحتياطية بنجاح!"_s, false}}));
    EXPECT_EQ(cubit.state().backups.size(), 1u);
    EXPECT_FALSE(cubit.state().isBusy);
    EXPECT_TRUE(cubit.state().busyMessage.isEmpty());
}

TEST_F(BackupPageCubitTest, RestoreReportsSuccessAndFailureAndListsTheReplacedDatabase)
{
    cubit.createBackup();
    waitForTheEnd(cubit);
    const std::vector<QFileInfo> listed = cubit.state().backups;
    ASSERT_EQ(listed.size(), 1u);
    snacks.clear();

    // The first restore uses the copy just made and succeeds. The second names a missing file and
    // fails. The two snacks must come in that order.
    cubit.restoreFromFile(listed.front().filePath());
    waitForTheEnd(cubit);
    cubit.restoreFromFile(folder.file(u"gone.db"_s));
    waitForTheEnd(cubit);

    ASSERT_EQ(snacks.size(), 2u);
    EXPECT_EQ(snacks[0], (Snack{u"تمت استعادة قاعدة البيانات بنجاح! تم استئناف الاتصال."_s, false}));
    EXPECT_EQ(snacks[1], (Snack{u"فشل استيراد البيانات: ملف النسخة الاحتياطية المحدد غير موجود"_s, true}));
    // The one successful restore kept the database it replaced as a new copy, so the list goes
    // from one entry to two.
    EXPECT_EQ(cubit.state().backups.size(), listed.size() + 1) << "the replaced database is a backup now";
    EXPECT_FALSE(cubit.state().isBusy);
}

// The folder's sync fails after the rename: the copy or the restored data is in place, so the
// success is shown with the disk's warning, never a failure.
TEST_F(BackupPageCubitTest, AChangeMadeBeforeTheDiskFailedIsToldAsMade)
{
    const QString restored = u"تمت استعادة قاعدة البيانات بنجاح! تم استئناف الاتصال."_s;
    const QString created = u"تم إنشاء النسخة الاحتياطية بنجاح!"_s;
    // failingName is the prefix that FailingReplacer matches against the moved file's name. For a
    // backup it is the new copy's name; for a restore it is the live file's name. `folder` is the
    // directory whose sync is expected to fail.
    struct Case {
        const char* name;
        QString failingName;
        std::function<void(BackupPageCubit&)> action;
        QString success;
        QString folder; // where the rename's folder sync failed
    };
    const std::vector<Case> cases{
        {"a backup", u"backup_tovlira_"_s, [](BackupPageCubit& page) { page.createBackup(); }, created,
         backupsFolder()},
        {"a restore", u"tovlira.db"_s,
         [this](BackupPageCubit& page) { page.restoreFromFile(backups->createBackup().file.filePath()); }, restored,
         folder.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own service. Its replacer fails only the first folder sync after a
        // rename onto a matching name, with the input-output error code.
        auto service = std::make_shared<LocalBackupService>(
            handle,
            BackupLocations{.databaseFile = [this] { return liveFile(); },
                            .backupsFolder = [this] { return backupsFolder(); }},
            std::make_shared<FailingReplacer>(DiskStep::FolderSync, c.failingName));
        // A separate page on this service, so the fixture's cubit and its recorders take no part.
        BackupPageCubit page(service, driveService());
        std::vector<Snack> shown;
        QObject::connect(&page, &BackupPageCubit::snackRequested, [&shown](const QString& text, bool isError) {
            shown.push_back({text, isError});
        });

        c.action(page);
        waitForTheEnd(page);

        ASSERT_EQ(shown.size(), 1u);
        EXPECT_FALSE(shown[0].isError);
        // `saved = true` makes the warning say that the change was kept. The expected snack is the
        // success text, one space, then that warning.
        const DiskFault afterTheRename{.kind = DiskFaultKind::InputOutput, .path = c.folder, .saved = true};
        EXPECT_EQ(shown[0].text, c.success + u' ' + afterTheRename.userText());
        EXPECT_FALSE(page.state().isBusy);
    }
}

// A restore of a file of several megabytes runs off the window's thread: the window's event loop
// turns meanwhile, and the overlay's bar moves on through the copy, the checks and the backup of
// the live file.
TEST_F(BackupPageCubitTest, TheWindowKeepsTurningWhileALargeFileIsRestored)
{
    // Builds a source of 3000 colleges. hex(zeroblob(1000)) gives 2000 zeros, and replacing each
    // '00' pair gives 1000 copies of a two-letter Arabic word. That is 4 bytes in UTF-8 per copy,
    // about 4000 bytes a row and 12 MB in all, above the 8 MiB asserted.
    const QString source = editedCopy(
        {u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
         u"INSERT INTO colleges (id, name) SELECT 'c' || i, replace(hex(zeroblob(1000)), '00', 'كل') FROM n"_s});
    ASSERT_GT(QFileInfo(source).size(), 8 * 1024 * 1024);
    // One live college, so the row count afterward shows which file is in use: 3000 means the
    // restored one.
    addCollege(u"live"_s);
    // WindowTurns becomes this service's replacer, so it is the one that sees the flush of the
    // restore's copy.
    auto window = std::make_shared<WindowTurns>();
    auto service =
        std::make_shared<LocalBackupService>(handle,
                                             BackupLocations{.databaseFile = [this] { return liveFile(); },
                                                             .backupsFolder = [this] { return backupsFolder(); }},
                                             window);
    BackupPageCubit page(service, driveService());
    std::vector<int> percents;
    // Keeps each new percent in order, skipping states with no percent and repeated values, so the
    // sort and count checks below judge the bar's movement.
    QObject::connect(&page, &BackupPageCubit::stateChanged, [&] {
        if (page.state().busyPercent && (percents.empty() || percents.back() != *page.state().busyPercent))
            percents.push_back(*page.state().busyPercent);
    });
    std::vector<Snack> shown;
    QObject::connect(&page, &BackupPageCubit::snackRequested, [&shown](const QString& text, bool isError) {
        shown.push_back({text, isError});
    });
    // A zero-interval timer fires on each turn of the loop. It counts only while the page is busy,
    // so idle turns before the restore cannot release the held flush.
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] {
        if (page.state().isBusy)
            window->turned();
    });
    turn.start(0);

    page.restoreFromFile(source);
    waitForTheEnd(page);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (Snack{u"تمت استعادة قاعدة البيانات بنجاح! تم استئناف الاتصال."_s, false}));
    EXPECT_GE(window->turns(), 3);
    EXPECT_EQ(collegeIds().size(), 3000) << "the restored file's rows, not the live one's";
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    // At least ten distinct percents strictly between 0 and 100 show that the bar moved during the
    // work, not only at its ends.
    EXPECT_GE(std::ranges::count_if(percents, [](int percent) { return percent > 0 && percent < 100; }), 10);
}

// The page is closed while its restore runs: the restore still ends, the database swapped for the
// restored file, and nothing of it is shown.
TEST_F(BackupPageCubitTest, ARestoreOutlivesItsPage)
{
    addCollege(u"live"_s);
    const QString source = editedCopy({u"UPDATE colleges SET id = 'restored'"_s});
    {
        // The page exists only inside this block. Any snack it shows after that counts as a
        // failure of the test.
        BackupPageCubit closing(backups, driveService());
        QObject::connect(&closing, &BackupPageCubit::snackRequested,
                         [](const QString& text, bool) { ADD_FAILURE() << text.toStdString(); });
        closing.restoreFromFile(source);
        // Checked while the page still exists, so the page is destroyed in the middle of a running
        // restore.
        ASSERT_TRUE(backups->isWorking());
    }

    // Waits on the service itself, since no page is left to report the end.
    ASSERT_TRUE(waitUntil([this] { return !backups->isWorking(); }, std::chrono::minutes(1)));

    EXPECT_EQ(collegeIds(), QStringList{u"restored"_s});
    EXPECT_EQ(backups->listBackups().size(), 1u) << "the replaced database was kept";
}

TEST_F(BackupPageCubitTest, DetailsShowTheTimeAndTheSizeInKilobytes)
{
    struct Case {
        qint64 bytes;
        QString size;
    };
    // Kilobytes of 1024 bytes, one decimal: 1536 gives 1.5, 100 gives 0.0977 shown as 0.1, and
    // 1048576 gives 1024.0. The seconds of 14:05:09 are dropped from the shown time.
    const QDateTime made(QDate(2025, 3, 1), QTime(14, 5, 9));
    for (const Case& c : {Case{1536, u"1.5"_s}, Case{100, u"0.1"_s}, Case{1048576, u"1024.0"_s}}) {
        QFile file(folder.file(u"sized.db"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(c.bytes, 'x'));
        file.flush();
        file.setFileTime(made, QFileDevice::FileModificationTime);
        file.close();
        EXPECT_EQ(BackupPageCubit::backupDetails(QFileInfo(file.fileName())),
                  u"تاريخ الإنشاء: \u20662025-03-01 14:05\u2069 • الحجم: %1 KB"_s.arg(c.size))
            << "the date-time keeps its written order inside the right-to-left line";
    }
}

#ifdef Q_OS_LINUX
// A disk that refuses the Drive credentials is told by its kind, and the card shows the link as
// it is on disk: not linked after a refused link, still linked after a refused unlink.
TEST_F(BackupPageCubitTest, ADiskThatRefusesTheDriveLinksChangeIsToldAndTheLinkShownAsStored)
{
    DriveFakes google;
    // For each refusal kind, linking and unlinking each get their own small disk. Where mounting
    // is not allowed, the test skips.
    for (const DiskFaultKind kind : {DiskFaultKind::Full, DiskFaultKind::ReadOnly}) {
        SCOPED_TRACE(int(kind));
        const RefusingPreferences linking(folder.file(u"linking-%1"_s.arg(int(kind))));
        const RefusingPreferences unlinking(folder.file(u"unlinking-%1"_s.arg(int(kind))));
        if (!linking.disk.mounted() || !unlinking.disk.mounted())
            GTEST_SKIP() << "no right to mount a small disk";

        BackupPageCubit unlinked(backups, driveService(google.settings(), linking.store));
        QObject::connect(&unlinked, &BackupPageCubit::snackRequested, [this](const QString& text, bool isError) {
            snacks.push_back({text, isError});
        });
        // The refusal is set before the toggle. The fake Google then completes the sign-in on the
        // page the launcher opened, and the failure comes when the link is written to the store.
        linking.refuse(kind);
        unlinked.toggleDriveLink();
        (void)google.redirect(launcher->opened.back());
        ASSERT_TRUE(waitUntil([&] { return !unlinked.state().isDriveBusy; }));
        EXPECT_EQ(snacks.back(), (Snack{u"فشل ربط الحساب: "_s + linking.faultOf(kind).userText(), true}));
        EXPECT_FALSE(unlinked.state().isDriveLinked);

        // Second half: the drive is linked through a store that still writes, and the store is
        // refused only before the unlink. The checks follow the toggle with no wait, so the
        // refused unlink is reported at once.
        const std::shared_ptr<GoogleDriveBackupService> drive = driveService(google.settings(), unlinking.store);
        ASSERT_EQ(google.link(*drive, launcher->opened), true);
        BackupPageCubit linked(backups, drive);
        QObject::connect(&linked, &BackupPageCubit::snackRequested, [this](const QString& text, bool isError) {
            snacks.push_back({text, isError});
        });
        unlinking.refuse(kind);
        linked.toggleDriveLink();
        EXPECT_EQ(snacks.back(), (Snack{u"فشل فصل الحساب: "_s + unlinking.faultOf(kind).userText(), true}));
        EXPECT_TRUE(linked.state().isDriveLinked);
        EXPECT_FALSE(linked.state().isDriveBusy);
    }
}
#endif

// A sign-in that cannot start says why in the program's own words, never the error's class name.
TEST_F(BackupPageCubitTest, ASignInThatCannotStartSaysWhyInPlainWords)
{
    // With the client id cleared, the sign-in cannot start. The single snack must be the program's
    // own sentence, and the Drive busy flag is already clear when the toggle returns.
    DriveFakes google;
    DriveSettings withoutClient = google.settings();
    withoutClient.clientId.clear();
    BackupPageCubit page(backups, driveService(withoutClient));
    QObject::connect(&page, &BackupPageCubit::snackRequested, [this](const QString& text, bool isError) {
        snacks.push_back({text, isError});
    });
    page.toggleDriveLink();
    EXPECT_EQ(snacks,
              (std::vector<Snack>{
                  {u"خطأ في عملية المصادقة: يرجى تهيئة GOOGLE_CLIENT_ID في ملف .env لاستخدام هذه الميزة"_s, true}}));
    EXPECT_FALSE(page.state().isDriveBusy);
}
