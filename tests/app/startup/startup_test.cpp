/*
 * Exercises start-up piece by piece and as a whole. loadEnvironment reads an env file into
 * AppConfig and returns a message when start-up must end. initializeApp runs a registration
 * callback and then a root builder, recording events in MonitoringService, or returns a
 * StartupErrorApp when registration throws. Also covered are window placement and the replacement
 * of failing screen parts. ProgramStartTest runs startTovlira in its own home folder for the error
 * page, a read-only disk, the hand-over to a running copy, the notice left after a failed update,
 * and stale lock files. MonitoringService and AppConfig are process-wide, so the fixtures reset
 * them around each test.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>
#include <QWindow>

#include "app/app_view.h"
#include "app/startup/startup.h"
#include "app/startup/startup_error_app.h"
#include "app/startup/window_placement.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/after_first_paint.h"
#include "app/widgets/friendly_error_view.h"
#include "app/widgets/screen_part_error.h"
#include "core/app_config.h"
#include "core/disk_fault.h"
#include "core/monitoring_service.h"
#include "core/service_locator.h"
#include "database/database_file.h"
#include "database/interrupted_restore.h"
#include "database/local_database.h"
#include "features/maintenance/data/update_leftovers.h"
#include "support/scoped_home.h"
#include "support/single_instance_holder.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

using namespace Qt::StringLiterals;

namespace {

class StartupTest : public ::testing::Test {
protected:
    // The monitoring singleton outlives each test, so it is cleared before and after so that event
    // and error counts start from zero.
    void SetUp() override { MonitoringService::instance().resetForTests(); }
    void TearDown() override
    {
        MonitoringService::instance().resetForTests();
        AppConfig::unloadForTests();
    }

    // Writes the text to a file named env in the temporary folder and returns its path. The QFile
    // closes when it leaves scope, before the caller reads the file.
    QString writeEnv(const QByteArray& text)
    {
        QFile file(folder.file(u"env"_s));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return file.fileName();
    }

    // Turns the monitoring stats' recentEvents list into maps so tests can read each event's
    // properties.
    [[nodiscard]] static QList<QVariantMap> events()
    {
        QList<QVariantMap> list;
        for (const QVariant& event : MonitoringService::instance().stats().value(u"recentEvents"_s).toList())
            list << event.toMap();
        return list;
    }

    TempFolder folder;
};

TEST_F(StartupTest, missingOrEmptyEnvironmentEndsStartupWithAMessage)
{
    // A returned message means start-up stops. A missing file and an empty file both do so, leave
    // AppConfig unloaded and record no error.
    EXPECT_TRUE(loadEnvironment(folder.file(u"absent"_s)).has_value());
    EXPECT_TRUE(loadEnvironment(writeEnv("")).has_value());
    EXPECT_FALSE(AppConfig::isLoaded());
    EXPECT_EQ(MonitoringService::instance().stats().value(u"errorCount"_s).toInt(), 0);
}

TEST_F(StartupTest, brokenProductionRulesEndStartupWithTheirText)
{
    // Production with debug on yields a message listing the broken rule. With debug off the same
    // file loads and returns nullopt.
    const std::optional<QString> problem = loadEnvironment(writeEnv("APP_ENV=production\nENABLE_DEBUG=TRUE\n"));
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, QString::fromUtf8("إعدادات الإنتاج غير صحيحة:\n• وضع التشخيص يجب أن يكون مُعطل في الإنتاج"));
    EXPECT_FALSE(loadEnvironment(writeEnv("APP_ENV=production\nENABLE_DEBUG=false\n")).has_value());
}

TEST_F(StartupTest, bootstrapRecordsBothStartEventsAndBuildsTheRoot)
{
    ASSERT_FALSE(loadEnvironment(writeEnv("APP_VERSION=2.0.0\n")).has_value());
    bool configured = false;
    // The registration callback runs first and the built root is returned. Two events are
    // recorded: the first carries a timestamp property, and the second has none and carries the
    // version from the env file.
    std::unique_ptr<QWidget> root(initializeApp([&] { configured = true; }, [] { return new QLabel(u"root"_s); }));
    EXPECT_TRUE(configured);
    EXPECT_TRUE(qobject_cast<QLabel*>(root.get()));
    const QList<QVariantMap> recorded = events();
    ASSERT_EQ(recorded.size(), 2);
    EXPECT_TRUE(recorded[0].value(u"properties"_s).toMap().contains(u"timestamp"_s));
    EXPECT_FALSE(recorded[1].value(u"properties"_s).toMap().contains(u"timestamp"_s));
    EXPECT_EQ(recorded[1].value(u"properties"_s).toMap().value(u"version"_s).toString(), u"2.0.0"_s);
}

TEST_F(StartupTest, monitoringOffLeavesOnlyTheLoggingEvent)
{
    // With analytics and error reporting both off (written as "false" and "False"), one event
    // remains with exactly the build, environment and version keys, and the purge timer is never
    // started.
    ASSERT_FALSE(loadEnvironment(writeEnv("ENABLE_ANALYTICS=false\nENABLE_ERROR_REPORTING=False\n")).has_value());
    std::unique_ptr<QWidget> root(initializeApp([] {}, [] { return new QWidget(); }));
    const QList<QVariantMap> recorded = events();
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded[0].value(u"properties"_s).toMap().keys(),
              (QStringList{u"build"_s, u"environment"_s, u"version"_s}));
    EXPECT_FALSE(MonitoringService::instance().isPurgeTimerActive());
}

TEST_F(StartupTest, failingRegistrationShowsTheStartupErrorApp)
{
    ASSERT_FALSE(loadEnvironment(writeEnv("APP_ENV=development\n")).has_value());
    // A throwing registration returns a StartupErrorApp in place of the root. Its details label
    // shows a general Arabic text rather than the exception's words, and one error is recorded
    // with the phase "initialization".
    std::unique_ptr<QWidget> view(
        initializeApp([] { throw std::runtime_error("unable to open database file"); }, [] { return new QWidget(); }));
    auto* errorApp = qobject_cast<StartupErrorApp*>(view.get());
    ASSERT_TRUE(errorApp);
    EXPECT_EQ(errorApp->windowTitle(), QString::fromUtf8("خطأ في التطبيق"));
    EXPECT_EQ(errorApp->findChild<QLabel*>(u"details"_s)->text(),
              u"تفاصيل الخطأ: تعذر إتمام العملية بسبب خطأ غير متوقع في البيانات المحلية"_s)
        << "the engine's English goes to the log only";
    const QVariantList errors = MonitoringService::instance().stats().value(u"recentErrors"_s).toList();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].toMap().value(u"context"_s).toMap().value(u"phase"_s).toString(), u"initialization"_s);
}

// The offscreen screen (800 by 600) is below the window's least size: the window opens maximised,
// and restored its frame fills the available area.
TEST_F(StartupTest, windowIsFittedToItsScreenWithItsFrameTitledAndShown)
{
    // The window starts full-screen. After setUpWindow it is maximised, so the checks show the
    // state setUpWindow sets rather than the one the window had.
    QMainWindow window;
    window.showFullScreen();
    setUpWindow(window);
    EXPECT_EQ(window.windowTitle(), u"Tovlira - PC Edition"_s);
    EXPECT_TRUE(window.isVisible());
    const QRect available = window.screen()->availableGeometry();
    // The expected placement is worked out again from the same available area and frame margins,
    // so the test follows placeWindow's own arithmetic.
    const WindowPlacement placement = placeWindow(available, window.windowHandle()->frameMargins());
    ASSERT_TRUE(placement.maximised);
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(window.minimumSize(), placement.minimumSize);
    EXPECT_EQ(window.normalGeometry(), placement.geometry);

    // Restored to normal size, the frame fills exactly the available area.
    window.showNormal();
    EXPECT_EQ(window.frameGeometry(), available);
}

TEST_F(StartupTest, failingScreenPartIsReplacedAndRecordedEachTime)
{
    // The builder throws on every call. In development the result is the box named
    // screenPartErrorBox, and in production a FriendlyErrorView. Both calls record an error, and
    // the second is flagged widget_error with the library name given.
    const auto failing = []() -> QWidget* { throw std::runtime_error("broken part"); };
    ASSERT_TRUE(AppConfig::loadFromText(u"APP_ENV=development"_s));
    std::unique_ptr<QWidget> box(buildScreenPart(failing, u"features"_s));
    EXPECT_EQ(box->objectName(), u"screenPartErrorBox"_s);

    ASSERT_TRUE(AppConfig::loadFromText(u"APP_ENV=production"_s));
    std::unique_ptr<QWidget> friendly(buildScreenPart(failing, u"features"_s));
    EXPECT_TRUE(qobject_cast<FriendlyErrorView*>(friendly.get()));

    const QVariantList errors = MonitoringService::instance().stats().value(u"recentErrors"_s).toList();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].toMap().value(u"context"_s).toMap().value(u"widget_error"_s).toBool());
    EXPECT_EQ(errors[1].toMap().value(u"context"_s).toMap().value(u"library"_s).toString(), u"features"_s);
}

// The whole start-up as the program runs it, in a home folder of its own.
class ProgramStartTest : public ::testing::Test {
protected:
    // The window goes first, and queued deferred deletes run before the locator is cleared, so
    // nothing the window scheduled for deletion outlives the services reset next.
    ~ProgramStartTest() override
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        locator().reset();
        MonitoringService::instance().resetForTests();
        AppConfig::unloadForTests();
    }

    // nullopt means start-up carried on rather than ending with an exit code. processEvents runs
    // the work it queued.
    void start()
    {
        ASSERT_FALSE(startTovlira(*window).has_value());
        QCoreApplication::processEvents();
    }

    ScopedHome home;
    std::unique_ptr<QMainWindow> window = std::make_unique<QMainWindow>();
};

TEST_F(ProgramStartTest, theWindowKeepsTheProgramsTitleAndIsArabicRightToLeft)
{
    start();
    EXPECT_TRUE(qobject_cast<AppView*>(window->centralWidget()));
    EXPECT_EQ(window->windowTitle(), u"Tovlira - PC Edition"_s);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(QLocale().language(), QLocale::Arabic);
    // A translated "Cancel" shows that the toolkit's own Arabic texts were installed.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s)
        << "the toolkit's Arabic texts load";
}

TEST_F(ProgramStartTest, aFailedBootstrapShowsTheThemedErrorPageUnderItsOwnTitle)
{
    // A directory where the database file belongs makes start-up fail. The page must then show the
    // InTheWay disk fault text for that path, with its own title, right-to-left layout and the
    // theme's style sheet.
    ASSERT_TRUE(QDir().mkpath(getDatabaseFile())) << "a folder stands where the database goes";
    start();
    auto* errorApp = qobject_cast<StartupErrorApp*>(window->centralWidget());
    ASSERT_NE(errorApp, nullptr);
    EXPECT_EQ(window->windowTitle(), u"خطأ في التطبيق"_s);
    EXPECT_EQ(errorApp->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(qApp->styleSheet(), AppTheme::styleSheet());
    EXPECT_EQ(errorApp->findChild<QLabel*>(u"details"_s)->text(),
              u"تفاصيل الخطأ: "_s + (DiskFault{DiskFaultKind::InTheWay, getDatabaseFile()}.userText()));
}

#ifdef Q_OS_LINUX
// A database whose disk takes no write is said at start, in Arabic with its folder, rather than
// opened to refuse every change later.
TEST_F(ProgramStartTest, aDatabaseOnAReadOnlyDiskIsSaidAtStart)
{
    const QString database = getDatabaseFile();
    const QString folder = QFileInfo(database).absolutePath();
    // A small disk is mounted over the database folder. The test is skipped when mounting is not
    // allowed.
    SmallDisk disk(folder);
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a small disk";
    // The database is created and opened once before the disk is made read-only, so the fault met
    // at start is the read-only disk and not a missing file.
    LocalDatabase(openConnection(database)).customSelect(u"SELECT 1"_s);
    ASSERT_TRUE(disk.makeReadOnly());

    start();

    auto* errorApp = qobject_cast<StartupErrorApp*>(window->centralWidget());
    ASSERT_NE(errorApp, nullptr);
    EXPECT_EQ(errorApp->findChild<QLabel*>(u"details"_s)->text(),
              u"تفاصيل الخطأ: "_s + (DiskFault{DiskFaultKind::ReadOnly, folder}.userText()));
}
#endif

TEST_F(ProgramStartTest, theWholeSheetIsSetOnceBeforeTheFirstPage)
{
    // The style sheet is checked straight after startTovlira returns, without processing events.
    ASSERT_FALSE(startTovlira(*window).has_value());
    EXPECT_EQ(qApp->styleSheet(), AppTheme::styleSheet());
}

// A double click on the icon while the program runs: the second start tells the user, hands over
// to the running copy and ends with 0, before any opening, seeding or mending of the database.
TEST_F(ProgramStartTest, aSecondStartOnTheSameDatabaseHandsOverAndTouchesNothing)
{
    // A leftover restore copy is made, and a helper process holds the single instance for this
    // database, which it reports as "held".
    const QString database = getDatabaseFile();
    QFile leftover(database + restoreCopySuffix);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    SingleInstanceHolder running(database);
    ASSERT_EQ(running.nextLine(), u"held"_s);
    QString notice;
    QImage noticeIcon;
    // The zero-delay timer fires inside the message box's own event loop. It reads the box's text
    // and icon and then accepts it, so startTovlira can return.
    QTimer::singleShot(0, [&notice, &noticeIcon] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            notice = box->text();
            noticeIcon = box->iconPixmap().toImage();
            box->accept();
        }
    });

    // The second start ends with code 0 once the message is accepted.
    EXPECT_EQ(startTovlira(*window), std::optional(0));

    EXPECT_TRUE(notice.contains(u"البرنامج مفتوح بالفعل"_s)) << notice.toStdString();
    EXPECT_EQ(noticeIcon, appIconPixmap(AppIcon::Info, AppTheme::primary, 48).toImage()) << "the theme's icon";
    // "front" is the running copy reporting the hand-over. The window stays empty and hidden, no
    // database file exists, and the leftover copy is still there.
    EXPECT_EQ(running.nextLine(), u"front"_s);
    EXPECT_EQ(window->centralWidget(), nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(QFile::exists(database)) << "no database was made or seeded";
    EXPECT_TRUE(QFile::exists(leftover.fileName())) << "what a restore left is mended by the running copy only";
}

// An update whose installer failed restarts the program as it was; that start says so over its
// window and clears what the update left.
TEST_F(ProgramStartTest, aStartAfterAFailedInstallerSaysSoAndClearsTheUpdatesFolder)
{
    // The outcome file says "failed 1603". The timer repeats every 10 ms because the notice is
    // shown only after start returns, and waitUntil keeps events running until the timer finds the
    // box.
    const QString update = QDir(QDir::tempPath()).filePath(u"tovlira-update-Qw12Er"_s);
    ASSERT_TRUE(QDir().mkpath(update));
    QFile outcome(QDir(update).filePath(QString::fromLatin1(relaunchOutcomeFileName)));
    ASSERT_TRUE(outcome.open(QIODevice::WriteOnly));
    outcome.write("failed 1603");
    outcome.close();
    QString notice;
    const QWidget* noticeParent = nullptr;
    QImage noticeIcon;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            notice = box->text();
            noticeParent = box->parentWidget();
            noticeIcon = box->iconPixmap().toImage();
            box->accept();
        }
    });
    answer.start(10);

    start();

    ASSERT_TRUE(waitUntil([&] { return !notice.isEmpty(); }));
    // The text must equal what noticeFor gives for the same kind and exit code. The box must be
    // parented to the window, and the update folder is deleted.
    EXPECT_EQ(notice, UpdateLeftovers::noticeFor({.kind = InstallerOutcome::Kind::Failed, .exitCode = 1603}));
    EXPECT_EQ(noticeParent, window.get());
    EXPECT_EQ(noticeIcon, appIconPixmap(AppIcon::Warning, AppTheme::warning, 48).toImage()) << "the theme's icon";
    EXPECT_FALSE(QFileInfo::exists(update));
}

// The first window, minimised, comes back when a later start hands over to it.
TEST_F(ProgramStartTest, aLaterStartBringsTheFirstWindowToTheFront)
{
    bool painted = false;
    // This start only listens for later starts once the window is painted, so the test waits for
    // the first paint before minimising.
    afterFirstPaint(window.get(), [&painted] { painted = true; });
    start();
    ASSERT_TRUE(waitUntil([&painted] { return painted; })) << "the window listens once it is painted";
    QCoreApplication::processEvents();
    window->showMinimized();

    // A helper process starts on the same database and should find this copy running.
    SingleInstanceHolder later(getDatabaseFile());

    ASSERT_TRUE(waitUntil([&later] { return later.hasLine(); }, std::chrono::seconds(10)));
    // The helper reports "elsewhere" and ends with 0, and the minimised window comes back.
    EXPECT_EQ(later.nextLine(), u"elsewhere"_s);
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_TRUE(waitUntil([this] { return !window->isMinimized(); }));
}

// Lock files that no running copy answers for: what a power cut leaves, what a synchronised
// folder brings from another machine, one that names a live process (a copy on another database).
struct LockCase {
    // name labels the test instance. text is what the lock file is given. namesLiveProcess makes
    // the test write a lock naming a real helper process instead.
    const char* name;
    QByteArray text;
    bool namesLiveProcess = false;
};

// Builds lock contents as lines: process id, program name, this machine's host name, machine id
// and boot id, so the lock looks as if another process on this machine wrote it.
QByteArray lockNaming(qint64 pid, const QString& program)
{
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
           QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

class ProgramStartOverLockTest : public ProgramStartTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ProgramStartOverLockTest, opensTheDatabaseOverALockNoCopyAnswersFor)
{
    const QString database = getDatabaseFile();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(database).absolutePath()));
    TempFolder elsewhere;
    std::optional<SingleInstanceHolder> otherCopy;
    QByteArray text = GetParam().text;
    // The live helper holds a different database, so its process id in this lock answers for no
    // copy on this database.
    if (GetParam().namesLiveProcess) {
        otherCopy.emplace(elsewhere.file(u"tovlira.db"_s));
        ASSERT_EQ(otherCopy->nextLine(), u"held"_s);
        text = lockNaming(otherCopy->processId(), QFileInfo(QStringLiteral(SINGLE_INSTANCE_HOLDER)).fileName());
    }
    QFile lock(database + u".lock"_s);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(text);
    lock.close();

    // Start-up must open over the stale lock: the main view is shown, the database file exists,
    // and the lock now names this process.
    start();

    EXPECT_TRUE(qobject_cast<AppView*>(window->centralWidget()));
    EXPECT_TRUE(QFile::exists(database));
    qint64 owner = 0;
    QString host;
    QString program;
    EXPECT_TRUE(QLockFile(lock.fileName()).getLockInfo(&owner, &host, &program));
    EXPECT_EQ(owner, QCoreApplication::applicationPid()) << "the lock is this start's now";
}

// Each instance is named by its case's name field.
INSTANTIATE_TEST_SUITE_P(
    StaleLocks, ProgramStartOverLockTest,
    ::testing::Values(LockCase{"empty", {}}, LockCase{"garbage", QByteArray("\x01\xfe\xff garbage\n\n", 13)},
                      LockCase{"anotherHost", "4242\ntovlira\nother-pc\n0123456789abcdef0123456789abcdef\nboot\n"},
                      LockCase{"liveProcess", {}, true}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

} // namespace
