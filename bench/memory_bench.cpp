// The peak memory of the overview with a year listed (about 20,000 exams of a centre's five years)
// beside an empty window. Both are whole processes: this program started with --overview-year
// over a centre generated once with its courses and 500 accounts (the program's window at
// 1280x800, its main administrator signed in, the overview with the year typed as its period and
// painted), and startup_empty_window. They run
// in turns, each turn in the other order; the peak resident memory of each is its own (see
// whole_process.h), and the ratio printed is the median of the turn-by-turn ratios.

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/app_view.h"
#include "app/date_time/date_range_entry_dialog.h"
#include "app/navigation/route_paths.h"
#include "app/router/app_router.h"
#include "app/startup/composition_root.h"
#include "app/startup/startup.h"
#include "app/widgets/form/form_field.h"
#include "bench_platform.h"
#include "centre_data.h"
#include "core/service_locator.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "first_frame.h"
#include "main_administrator.h"
#include "platform/local_time_zone.h"
#include "program_look.h"
#include "program_services.h"
#include "whole_process.h"

using namespace Qt::StringLiterals;

namespace {

const char* const overviewYearArgument = "--overview-year";

QString databaseIn(const QString& folder)
{
    return QDir(folder).filePath(u"bench.db"_s);
}

// The custom period typed into the overview's period dialog and confirmed, as a user does.
void typePeriod(const QWidget& page, const QDate& start, const QDate& end)
{
    page.findChild<QPushButton*>(u"periodButton"_s)->click();
    const auto* dialog = page.findChild<DateRangeEntryDialog*>();
    dialog->findChild<QToolButton*>(u"modeButton"_s)->click();
    dialog->findChild<FormField*>(u"rangeStartField"_s)->setText(start.toString(u"yyyy/MM/dd"_s));
    dialog->findChild<FormField*>(u"rangeEndField"_s)->setText(end.toString(u"yyyy/MM/dd"_s));
    dialog->findChild<QPushButton*>(u"okButton"_s)->click();
}

// The program's side: its window at 1280x800, the main administrator signed in, goes to the
// overview and lists this calendar year there, to the first frame painted with it.
int overviewWithAYear(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Tovlira"_s);
    QApplication::setApplicationName(u"Tovlira"_s);
    if (!takeProgramLookAndSettings(app))
        return 1;
    const QString folder = QString::fromLocal8Bit(argv[2]);
    registerProgramServices(databaseIn(folder), folder);
    QMainWindow window;
    window.setFont(QApplication::font());
    setUpWindow(window);
    AppView* view = AppRoot::create(featurePages(), &window);
    window.setCentralWidget(view);
    signInAsMainAdministrator(view->authCubit());
    const AppRouter& router = view->router();
    {
        FirstFrame frame([&router] { return router.currentPage(); });
        view->router().go(RoutePaths::overview);
        frame.await();
    }
    QWidget& page = *router.currentPage();
    FirstFrame frame(page);
    const int year = QDate::currentDate().year();
    typePeriod(page, QDate(year, 1, 1), QDate(year, 12, 31));
    frame.await();
    return 0;
}

// The anchor's figure must be the empty window's own: started from a process that holds 1, 40 or
// 80 MB of its own, it must read the same.
void BM_EmptyWindowFromAHeavyParent(benchmark::State& state)
{
    std::vector<char> held(size_t(state.range(0)) << 20);
    std::memset(held.data(), 1, held.size());
    benchmark::DoNotOptimize(held.data());
    const QTemporaryDir home;
    const std::vector<std::string> environment = whole_process::environmentWithHome(home.path());
    const std::vector<std::string> emptyWindow = {
        QDir(QCoreApplication::applicationDirPath()).filePath(u"startup_empty_window"_s).toStdString()};
    std::vector<double> figures;
    for (auto _ : state)
        figures.push_back(whole_process::run(emptyWindow, environment).peakMemoryMb);
    state.counters["empty window MB"] = whole_process::median(figures);
}

BENCHMARK(BM_EmptyWindowFromAHeavyParent)->Arg(1)->Arg(40)->Arg(80)->Iterations(5)->Unit(benchmark::kMillisecond);

// The centre, generated once in a folder that serves as every started program's home too.
class Centre {
public:
    Centre()
    {
        registerProgramServices(databaseIn(m_folder.path()), m_folder.path());
        sqlite3* bare = centre_data::openBare(databaseIn(m_folder.path()));
        centre_data::generateCentreWithCoursesAndAccounts(bare);
        sqlite3_close(bare);
        signInAsMainAdministrator(*locator().get<AuthCubit>());
        m_environment = whole_process::environmentWithHome(m_folder.path());
        const QString programs = QCoreApplication::applicationDirPath();
        m_overview = {QCoreApplication::applicationFilePath().toStdString(), overviewYearArgument,
                      m_folder.path().toStdString()};
        m_emptyWindow = {QDir(programs).filePath(u"startup_empty_window"_s).toStdString()};
    }

    [[nodiscard]] double overviewPeakMb() const { return whole_process::run(m_overview, m_environment).peakMemoryMb; }
    [[nodiscard]] double emptyWindowPeakMb() const
    {
        return whole_process::run(m_emptyWindow, m_environment).peakMemoryMb;
    }

private:
    QTemporaryDir m_folder;
    std::vector<std::string> m_environment;
    std::vector<std::string> m_overview;
    std::vector<std::string> m_emptyWindow;
};

struct Peaks {
    std::vector<double> overview;
    std::vector<double> emptyWindow;
};

Peaks& peaks()
{
    static Peaks measured;
    return measured;
}

void BM_OverviewYearBesideEmptyWindow(benchmark::State& state)
{
    static const Centre centre;
    bool overviewFirst = true;
    for (auto _ : state) {
        double overview = 0;
        double empty = 0;
        if (overviewFirst) {
            overview = centre.overviewPeakMb();
            empty = centre.emptyWindowPeakMb();
        } else {
            empty = centre.emptyWindowPeakMb();
            overview = centre.overviewPeakMb();
        }
        overviewFirst = !overviewFirst;
        peaks().overview.push_back(overview);
        peaks().emptyWindow.push_back(empty);
    }
    state.counters["overview MB"] = whole_process::median(peaks().overview);
    state.counters["empty window MB"] = whole_process::median(peaks().emptyWindow);
    state.counters["ratio"] = whole_process::medianRatio(peaks().overview, peaks().emptyWindow);
}

BENCHMARK(BM_OverviewYearBesideEmptyWindow)->Iterations(10)->Unit(benchmark::kMillisecond);

void printPeaks()
{
    const Peaks& measured = peaks();
    if (measured.overview.empty())
        return;
    std::printf("\npeak resident memory, medians of %zu turns:\n", measured.overview.size());
    std::printf("%-22s %8.1f MB\n%-22s %8.1f MB\n%-22s %8.2f (bound 3)\n", "overview, a year",
                whole_process::median(measured.overview), "empty window", whole_process::median(measured.emptyWindow),
                "ratio", whole_process::medianRatio(measured.overview, measured.emptyWindow));
}

} // namespace

int main(int argc, char** argv)
{
    keepLocalTimeZoneLoaded();
    chooseBenchPlatform();
    if (argc > 2 && std::strcmp(argv[1], overviewYearArgument) == 0)
        return overviewWithAYear(argc, argv);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printPeaks();
    return 0;
}
