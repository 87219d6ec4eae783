// The reports over a centre's five years of exams, each through ReportsCubit beside its floor:
// the statements the report sends, captured from the program and then run bare on the same file,
// prepared once, every row stepped and every column read. The year-long and five-year table
// reports, the daily occupancy and the student movement of 31 days; the hall figures over five
// years, whole and as a typed date range, also beside the two plain scans they need; then the
// student-movement page and the table reports' pages filled through the event loop to the settled
// window (offscreen) beside their reports being ready and beside the read statements of the page's
// load run bare. The sides run in turns.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

#include "app/theme/app_theme.h"
#include "bench_database.h"
#include "bench_platform.h"
#include "captured_floor.h"
#include "centre_data.h"
#include "core/core_module.h"
#include "core/exam_day.h"
#include "core/service_locator.h"
#include "database/database_file.h"
#include "database/database_handle.h"
#include "database/database_module.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/records/colleges/colleges_module.h"
#include "features/reports/presentation/state/reports_cubit.h"
#include "features/reports/presentation/views/college_distribution_report_page.h"
#include "features/reports/presentation/views/daily_hall_occupancy_report_page.h"
#include "features/reports/presentation/views/e_exam_statistics_report_page.h"
#include "features/reports/presentation/views/hall_usage_analytics_report_page.h"
#include "features/reports/presentation/views/report_page_frame.h"
#include "features/reports/presentation/views/student_movement_report_page.h"
#include "features/reports/reports_module.h"
#include "interleaved.h"
#include "platform/local_time_zone.h"
#include "settled_window.h"

using namespace Qt::StringLiterals;
using namespace centre_data;

namespace {

// The past year, and a month and a day of it.
const QDate yearFirstDay = QDate::currentDate().addDays(-365);
const QDate yearLastDay = QDate::currentDate().addDays(-1);
const QDate monthLastDay = yearFirstDay.addDays(30);

const User officer{u"bench-user"_s,
                   RequiredText(u"مسؤول الاختبارات"_s),
                   Email(u"bench@depot"_s),
                   UserRole::ExamOfficer,
                   std::nullopt,
                   {},
                   std::nullopt};

struct Fixture : BenchDatabase {
    Fixture()
    {
        registerCollegeLookupModule(services);
        registerReportsModule(services);
        (void)services.get<DatabaseHandle>()->db().connection();
        bare = openBare(file);
        generateCentre(bare);
    }

    static Fixture& instance()
    {
        static Fixture fixture;
        return fixture;
    }
};

ReportsCubit& cubit()
{
    static const std::shared_ptr<ReportsCubit> reports = Fixture::instance().services.get<ReportsCubit>();
    return *reports;
}

void compare(benchmark::State& state, const char* name, const char* floorName, const std::function<void()>& report,
             std::optional<StoredDaySeconds> days)
{
    static std::map<std::string, std::unique_ptr<CapturedFloor>> floors;
    auto& floor = floors[floorName];
    if (!floor)
        floor = std::make_unique<CapturedFloor>(Fixture::instance().services.get<DatabaseHandle>()->db(),
                                                Fixture::instance().bare, report, days);
    interleaved(state, {{name, report}, {floorName, [&] { floor->read(); }}});
}

void BM_CollegeDistribution(benchmark::State& state)
{
    compare(
        state, "college distribution", "distribution floor",
        [] { cubit().loadCollegeDistribution(officer, yearFirstDay, yearLastDay); },
        storedSecondsOfDays(yearFirstDay, yearLastDay));
}

void BM_HallAnalytics(benchmark::State& state)
{
    compare(
        state, "hall analytics", "analytics floor",
        [] { cubit().loadHallAnalytics(officer, yearFirstDay, yearLastDay); },
        storedSecondsOfDays(yearFirstDay, yearLastDay));
}

void BM_EExamStats(benchmark::State& state)
{
    compare(
        state, "e-exam statistics", "e-exam floor", [] { cubit().loadEExamStats(officer, yearFirstDay, yearLastDay); },
        storedSecondsOfDays(yearFirstDay, yearLastDay));
}

void BM_DailyHallUtilization(benchmark::State& state)
{
    compare(
        state, "daily occupancy", "occupancy floor (day)",
        [] { cubit().loadDailyHallUtilization(officer, yearLastDay); }, storedSecondsOfDay(yearLastDay));
}

void BM_StudentMovement(benchmark::State& state)
{
    compare(
        state, "student movement", "movement floor (31 days)",
        [] { cubit().loadStudentMovement(officer, yearFirstDay, monthLastDay); },
        storedSecondsOfDays(yearFirstDay, monthLastDay));
}

// The five years whole: no date limit.
void BM_CollegeDistributionFiveYears(benchmark::State& state)
{
    compare(
        state, "distribution, 5 years", "distribution floor, 5 years",
        [] { cubit().loadCollegeDistribution(officer, std::nullopt, std::nullopt); }, std::nullopt);
}

// What the hall figures cannot do without: the matched exams' ids, then every seat range's exam,
// hall, seats and pattern, two plain scans.
class TwoScans {
public:
    explicit TwoScans(std::optional<StoredDaySeconds> days)
        : m_days(days),
          m_exams(Fixture::instance().bare,
                  days ? "SELECT id FROM exams WHERE exam_date >= ? AND exam_date < ?" : "SELECT id FROM exams"),
          m_ranges(Fixture::instance().bare,
                   "SELECT exam_id, hall_id, start_seat, end_seat, pattern FROM seat_allocations")
    {
    }
    void read() const
    {
        if (m_days) {
            m_exams.bind(1, m_days->from);
            m_exams.bind(2, m_days->until);
        }
        m_exams.drain();
        m_ranges.drain();
    }

private:
    std::optional<StoredDaySeconds> m_days;
    Bare m_exams;
    Bare m_ranges;
};

// The five years' hall figures beside the statements they send and beside the two plain scans.
void hallAnalyticsFiveYears(benchmark::State& state, const std::string& name, std::optional<QDate> first,
                            std::optional<QDate> last)
{
    const std::optional<StoredDaySeconds> days =
        first ? std::optional(storedSecondsOfDays(*first, *last)) : std::nullopt;
    const auto report = [first, last] { cubit().loadHallAnalytics(officer, first, last); };
    const CapturedFloor statements(Fixture::instance().services.get<DatabaseHandle>()->db(), Fixture::instance().bare,
                                   report, days);
    const TwoScans scans(days);
    interleaved(state, {{name, report}, {name + " statements", [&] { statements.read(); }}, {name + " two scans", [&] {
                                                                                                 scans.read();
                                                                                             }}});
}

void BM_HallAnalyticsFiveYears(benchmark::State& state)
{
    hallAnalyticsFiveYears(state, "analytics, 5 years", std::nullopt, std::nullopt);
}

// The five years as a typed date range: the first exam's day to the last one's.
void BM_HallAnalyticsFiveYearRange(benchmark::State& state)
{
    const QDate first = QDate::currentDate().addDays(firstDay);
    hallAnalyticsFiveYears(state, "analytics, 5-year range", first, first.addDays(dayCount - 1));
}

void BM_EExamStatsFiveYears(benchmark::State& state)
{
    compare(
        state, "e-exam, 5 years", "e-exam floor, 5 years",
        [] { cubit().loadEExamStats(officer, std::nullopt, std::nullopt); }, std::nullopt);
}

// The program's connection, whose read statements make the pages' floors.
sqlite3* programConnection()
{
    return Fixture::instance().services.get<DatabaseHandle>()->db().connection().raw();
}

// A page filled by its own state holder and painted, beside the same report made ready by a holder
// that no page listens to and the read statements of the page's load run bare.
void pageBesideReport(benchmark::State& state, const std::string& name, QWidget& page,
                      const std::function<void()>& pageLoad, const std::function<void()>& ready)
{
    page.resize(1280, 800);
    page.show();
    // As after the user's first search: a page that waits for one shows its results from then on.
    page.findChild<ReportPageFrame*>()->markSearched();
    const auto painted = [&] { runToSettledWindow(page, pageLoad, QString::fromStdString(name)); };
    const TracedFloor floor(programConnection(), Fixture::instance().bare, painted);
    interleaved(state,
                {{name + " page", painted}, {name + " ready", ready}, {name + " page floor", [&] { floor.read(); }}});
}

// The page as the reports centre shows it at the program's default size, listening to its own
// state holder.
void BM_StudentMovementPage(benchmark::State& state)
{
    const std::shared_ptr<ReportsCubit> shown = Fixture::instance().services.get<ReportsCubit>();
    AuthCubit auth(nullptr, nullptr, nullptr, nullptr, nullptr);
    StudentMovementReportPage page(*shown, auth);
    pageBesideReport(
        state, "movement", page, [&] { shown->loadStudentMovement(officer, yearFirstDay, monthLastDay); },
        [] { cubit().loadStudentMovement(officer, yearFirstDay, monthLastDay); });
}

// A table report's page at the program's default size.
template <class Page> void tablePage(benchmark::State& state, const std::string& name, void (*load)(ReportsCubit&))
{
    const std::shared_ptr<ReportsCubit> shown = Fixture::instance().services.get<ReportsCubit>();
    AuthCubit auth(nullptr, nullptr, nullptr, nullptr, nullptr);
    Page page(*shown, auth);
    pageBesideReport(
        state, name, page, [&] { load(*shown); }, [load] { load(cubit()); });
}

void BM_DistributionPage(benchmark::State& state)
{
    tablePage<CollegeDistributionReportPage>(state, "distribution", [](ReportsCubit& reports) {
        reports.loadCollegeDistribution(officer, yearFirstDay, yearLastDay);
    });
}

void BM_AnalyticsPage(benchmark::State& state)
{
    tablePage<HallUsageAnalyticsReportPage>(state, "analytics", [](ReportsCubit& reports) {
        reports.loadHallAnalytics(officer, yearFirstDay, yearLastDay);
    });
}

void BM_EExamPage(benchmark::State& state)
{
    tablePage<EExamStatisticsReportPage>(
        state, "e-exam", [](ReportsCubit& reports) { reports.loadEExamStats(officer, yearFirstDay, yearLastDay); });
}

void BM_OccupancyPage(benchmark::State& state)
{
    tablePage<DailyHallOccupancyReportPage>(
        state, "occupancy", [](ReportsCubit& reports) { reports.loadDailyHallUtilization(officer, yearLastDay); });
}

BENCHMARK(BM_CollegeDistribution)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallAnalytics)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EExamStats)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyHallUtilization)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StudentMovement)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollegeDistributionFiveYears)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallAnalyticsFiveYears)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallAnalyticsFiveYearRange)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EExamStatsFiveYears)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StudentMovementPage)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistributionPage)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyticsPage)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EExamPage)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OccupancyPage)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    keepLocalTimeZoneLoaded();
    chooseBenchPlatform();
    QApplication app(argc, argv);
    AppTheme::apply(app);
    benchmark::Initialize(&argc, argv);
    (void)Fixture::instance();
    benchmark::RunSpecifiedBenchmarks();
    printRatios({{"college distribution", "distribution floor"},
                 {"hall analytics", "analytics floor"},
                 {"e-exam statistics", "e-exam floor"},
                 {"daily occupancy", "occupancy floor (day)"},
                 {"student movement", "movement floor (31 days)"},
                 {"distribution, 5 years", "distribution floor, 5 years"},
                 {"analytics, 5 years", "analytics, 5 years statements"},
                 {"analytics, 5 years", "analytics, 5 years two scans"},
                 {"analytics, 5-year range", "analytics, 5-year range statements"},
                 {"analytics, 5-year range", "analytics, 5-year range two scans"},
                 {"e-exam, 5 years", "e-exam floor, 5 years"}});
    const std::vector<Ratio> pagesBesideReady{{"movement page", "movement ready"},
                                              {"distribution page", "distribution ready"},
                                              {"analytics page", "analytics ready"},
                                              {"e-exam page", "e-exam ready"},
                                              {"occupancy page", "occupancy ready"}};
    const std::vector<Ratio> pagesBesideFloors{{"movement page", "movement page floor"},
                                               {"distribution page", "distribution page floor"},
                                               {"analytics page", "analytics page floor"},
                                               {"e-exam page", "e-exam page floor"},
                                               {"occupancy page", "occupancy page floor"}};
    std::vector<Ratio> pages = pagesBesideReady;
    pages.insert(pages.end(), pagesBesideFloors.begin(), pagesBesideFloors.end());
    printOnBothClocks(pages, pagesBesideFloors);
    benchmark::Shutdown();
    return 0;
}
