#include "app/startup/startup.h"

#include <iostream>

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include "app/app_view.h"
#include "app/startup/command_line.h"
#include "app/startup/composition_root.h"
#include "app/startup/database_claim.h"
#include "app/startup/startup_error_app.h"
#include "app/startup/window_fitter.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/after_first_paint.h"
#include "app/widgets/behaviour/program_behaviour.h"
#include "core/app_config.h"
#include "core/exceptions.h"
#include "core/monitoring_service.h"
#include "core/service_locator.h"
#include "database/database_errors.h"
#include "features/maintenance/data/update_leftovers.h"
#include "platform/application_exit.h"
#include "platform/gui/desktop_file_picker.h"
#include "platform/gui/desktop_launcher.h"
#include "platform/process_installer_starter.h"
#include "platform/user_folders.h"
#ifdef Q_OS_WIN
#include "platform/windows/dpapi_data_protector.h"
#else
#include "platform/key_file_data_protector.h"
#endif

using namespace Qt::StringLiterals;

namespace {

QString missingEnvironmentText()
{
    return QStringLiteral("تعذر تحميل ملف الإعدادات (assets/env): الملف مفقود أو فارغ أو غير قابل للقراءة.");
}

// Start-up ends with a clear message, on the error output and in a message box.
int abortStartup(const QString& text)
{
    std::cerr << text.toStdString() << std::endl;
    QMessageBox::critical(nullptr, QString::fromUtf8(StartupErrorApp::title), text);
    return 1;
}

constexpr int updateNoticeIconSize = 48;

// An update whose installer failed or did not start left a word for the program it started again.
void tellOfAFailedUpdate(QMainWindow& window)
{
    const std::optional<QString> notice = UpdateLeftovers::clear(QDir::tempPath());
    if (!notice)
        return;
    afterFirstPaint(&window, [&window, text = *notice] {
        // In the program's look: the theme's icon, not the platform's.
        QMessageBox box(QMessageBox::NoIcon, u"تحديث البرنامج"_s, text, QMessageBox::Ok, &window);
        box.setIconPixmap(appIconPixmap(AppIcon::Warning, AppTheme::warning, updateNoticeIconSize));
        box.button(QMessageBox::Ok)->setIcon(QIcon());
        box.exec();
    });
}

QString unexpectedStartupText()
{
    return u"حدث خطأ غير متوقع أثناء بدء البرنامج."_s;
}

// What the start-up error page says of an error: a database that cannot be opened by its own
// Arabic reason (the fault of a disk by its kind, with the native path), anything else by what a
// user may read of it.
QString startupErrorText(const std::exception& error)
{
    if (const auto* opening = dynamic_cast<const DatabaseOpenError*>(&error))
        return opening->message();
    return userErrorText(error);
}

void recordInitializationError(const QString& text)
{
    try {
        MonitoringService::instance().recordError(text, std::nullopt, {{u"phase"_s, u"initialization"_s}});
    } catch (...) {
    }
}

} // namespace

std::optional<QString> loadEnvironment(const QString& resourcePath)
{
    if (!AppConfig::loadFromResource(resourcePath))
        return missingEnvironmentText();
    const QStringList problems = AppConfig::productionConfigErrors();
    if (AppConfig::isProduction() && !problems.isEmpty())
        return SecurityService::productionErrorText(problems);
    return std::nullopt;
}

void setUpWindow(QMainWindow& window)
{
    window.setWindowState(Qt::WindowNoState);
    window.setWindowTitle(QString::fromLatin1(programTitle));
    WindowFitter::fit(window);
    window.show();
    window.raise();
    window.activateWindow();
    // The first page has given the focus to its first control already.
    if (!window.focusWidget())
        window.setFocus();
}

QWidget* initializeApp(const std::function<void()>& configure, const std::function<QWidget*()>& buildRoot)
{
    try {
        SecurityService::validateProduction();
        MonitoringService::instance().initialize();
        configure();
        if (AppConfig::isLoggingEnabled()) {
            MonitoringService::instance().trackAppStart({{u"environment"_s, AppConfig::environment()},
                                                         {u"version"_s, AppConfig::appVersion()},
                                                         {u"build"_s, AppConfig::buildNumber()}});
        }
        return buildRoot();
    } catch (const std::exception& error) {
        // The page says it in Arabic; the engine's or the library's own text goes to the log.
        const QString text = errorText(error);
        qWarning().noquote() << u"[startup] "_s + text;
        recordInitializationError(text);
        return new StartupErrorApp(startupErrorText(error));
    } catch (...) {
        recordInitializationError(QStringLiteral("Unknown error"));
        return new StartupErrorApp(unexpectedStartupText());
    }
}

std::optional<int> startTovlira(QMainWindow& window)
{
    // Taken while the theme and the settings load; the second copy's notice waits for the theme.
    DatabaseClaim claim(window);
    // Every window of the program, the start-up's error box and error page included, is Arabic,
    // right to left, themed and follows the program's filters. The style sheet comes before any
    // page: the first page is built in its place in the window, so that each of its widgets is
    // styled and measured once, in the fonts it shows.
    installProgramBehaviour(*qApp);
    // The toolkit's Arabic texts post a language change to the window; delivered while the window
    // is still empty, it does not make each button of the first page measure its text again.
    QCoreApplication::sendPostedEvents(&window, QEvent::LanguageChange);
    // A style sheet applied to widgets that exist takes each one's font from its parent; the
    // window was made before the theme's font.
    window.setFont(QApplication::font());
    if (const std::optional<QString> problem = loadEnvironment(QString::fromLatin1(AppConfig::resourcePath)))
        return abortStartup(*problem);
    if (!claim.isOurs())
        return 0;

    locator().registerInstance<ExternalLauncher>(std::make_shared<DesktopLauncher>());
    locator().registerInstance<FilePicker>(std::make_shared<DesktopFilePicker>());
    locator().registerInstance<ProcessExit>(std::make_shared<ApplicationExit>());
#ifdef Q_OS_WIN
    locator().registerInstance<InstallerStarter>(std::make_shared<ProcessInstallerStarter>(
        QCoreApplication::applicationDirPath() + u"/tovlira-relaunch.exe"_s, QCoreApplication::applicationFilePath()));
    locator().registerInstance<DataProtector>(std::make_shared<DpapiDataProtector>());
#else
    locator().registerInstance<InstallerStarter>(std::make_shared<ProcessInstallerStarter>());
    locator().registerInstance<DataProtector>(std::make_shared<KeyFileDataProtector>(
        UserFolders::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/drive_credentials.key")));
#endif
    setUpWindow(window);
    tellOfAFailedUpdate(window);
    QWidget* root = initializeApp([] { configureDependencies(locator()); },
                                  [&window] { return AppRoot::create(featurePages(), &window); });
    if (qobject_cast<StartupErrorApp*>(root))
        window.setWindowTitle(QString::fromUtf8(StartupErrorApp::title));
    window.setCentralWidget(root);
    return std::nullopt;
}

int runTovlira(int argc, char** argv)
{
    if (const std::optional<int> answered = answerCommandLine(argc, argv))
        return *answered;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Tovlira"_s);
    QApplication::setApplicationName(u"Tovlira"_s);
    QApplication::setApplicationVersion(u"1.0.0"_s);

    QMainWindow window;
    if (const std::optional<int> exitCode = startTovlira(window))
        return *exitCode;
    return QApplication::exec();
}
