// What a user waits for when a page opens: the program's window at 1280x800 (offscreen), its main
// administrator signed in, on a centre's five years of exams, 500 accounts and 600 courses a
// college. Each navigation runs from the router's go(path) through the event loop to the first
// painted frame of the new page, beside the read statements that navigation sent, run bare on the
// same file with the values they were run with. The two run in turns; after each navigation the
// window goes back to the profile page, untimed. A navigation must stay within twice its
// statements plus one frame.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QMainWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "app/app_view.h"
#include "app/navigation/route_paths.h"
#include "app/router/app_router.h"
#include "app/startup/composition_root.h"
#include "app/startup/startup.h"
#include "app/theme/app_theme.h"
#include "captured_floor.h"
#include "centre_data.h"
#include "core/app_config.h"
#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "first_frame.h"
#include "interleaved.h"
#include "main_administrator.h"
#include "platform/local_time_zone.h"
#include "program_services.h"

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 accountCount = 500;

// The program's window over a generated centre, its main administrator signed in; made once.
struct Fixture {
    QTemporaryDir folder;
    QString file = folder.filePath(u"bench.db"_s);
    sqlite3* bare = nullptr;
    QMainWindow window;
    AppView* view = nullptr;

    Fixture()
    {
        registerProgramServices(file, folder.path());
        bare = centre_data::openBare(file);
        centre_data::generateCentreWithCoursesAndAccounts(bare, accountCount);

        window.setFont(QApplication::font());
        setUpWindow(window);
        view = AppRoot::create(featurePages(), &window);
        window.setCentralWidget(view);
        signInAsMainAdministrator(view->authCubit());
        goAndPaint(RoutePaths::profile);
    }
    ~Fixture() { sqlite3_close(bare); }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    // Made at the first use, closed by main() while the application still runs.
    static std::unique_ptr<Fixture>& slot()
    {
        static std::unique_ptr<Fixture> fixture;
        return fixture;
    }
    static Fixture& instance()
    {
        if (!slot())
            slot() = std::make_unique<Fixture>();
        return *slot();
    }

    // The navigation as the side menu starts it, to the first frame painted with its page.
    void goAndPaint(const QString& path) const
    {
        const AppRouter& router = view->router();
        FirstFrame frame([&router] { return router.currentPage(); });
        // A navigation that paints nothing would leave the loop waiting for good.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&router, path] {
            std::fprintf(stderr, "no frame painted after going to %s: at %s, showing %s\n", qPrintable(path),
                         qPrintable(router.currentLocation()),
                         router.currentPage() ? router.currentPage()->metaObject()->className() : "nothing");
            std::abort();
        });
        watchdog.start(10'000);
        view->router().go(path);
        frame.await();
    }
};

// The navigation to the route from the profile page, beside its own read statements run bare.
void navigation(benchmark::State& state, const QString& path)
{
    Fixture& fixture = Fixture::instance();
    const std::string name = path.toStdString();
    const TracedFloor floor(locator().get<DatabaseHandle>()->db().connection().raw(), fixture.bare,
                            [&] { fixture.goAndPaint(path); });
    fixture.goAndPaint(RoutePaths::profile);
    state.counters["statements"] = double(floor.size());
    interleaved(state, {{name, [&] { fixture.goAndPaint(path); }, [&] { fixture.goAndPaint(RoutePaths::profile); }},
                        {name + " statements", [&] { floor.read(); }}});
}

const QString routes[] = {RoutePaths::scheduleExam, RoutePaths::examManagement, RoutePaths::overview,
                          RoutePaths::adminUsers,   RoutePaths::reports,        RoutePaths::courses,
                          RoutePaths::adminHalls,   RoutePaths::adminExamTypes};

void registerNavigations()
{
    for (const QString& path : routes) {
        benchmark::RegisterBenchmark(("navigation " + path.toStdString()).c_str(),
                                     [path](benchmark::State& state) { navigation(state, path); })
            ->Iterations(30)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    keepLocalTimeZoneLoaded();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Tovlira"_s);
    QApplication::setApplicationName(u"Tovlira"_s);
    // The program's look and settings, as at its start.
    AppTheme::apply(app);
    if (const std::optional<QString> problem = loadEnvironment(QString::fromLatin1(AppConfig::resourcePath))) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return 1;
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    benchmark::Initialize(&argc, argv);
    registerNavigations();
    (void)Fixture::instance();
    benchmark::RunSpecifiedBenchmarks();
    std::vector<std::string> names;
    for (const QString& path : routes)
        names.push_back(path.toStdString());
    std::vector<Ratio> navigations;
    std::vector<std::string> floors;
    floors.reserve(names.size());
    for (const std::string& name : names) {
        floors.push_back(name + " statements");
        navigations.push_back({name.c_str(), floors.back().c_str()});
    }
    printRatios(navigations);
    printBounds(navigations);
    benchmark::Shutdown();
    Fixture::slot().reset();
    return 0;
}
