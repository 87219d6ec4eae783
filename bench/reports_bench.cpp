// The five reports over a centre's five years of exams, each beside its floor: the same reads as
// bare SQL on the same file (the matched exams, their seat ranges, the halls and the colleges),
// prepared once, every row stepped and every column read. The program computes its figures on
// top of those reads; the two run in turns within one loop.

#include <memory>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>

#include "centre_data.h"
#include "core/core_module.h"
#include "core/exam_day.h"
#include "core/service_locator.h"
#include "database/database_file.h"
#include "database/database_module.h"
#include "features/reports/domain/reports_repository.h"
#include "features/reports/reports_module.h"
#include "interleaved.h"

using namespace Qt::StringLiterals;
using namespace centre_data;

namespace {

// The past year, and a month and a day of it.
const QDate yearFirstDay = QDate::currentDate().addDays(-365);
const QDate yearLastDay = QDate::currentDate().addDays(-1);
const QDate monthLastDay = yearFirstDay.addDays(30);

struct Fixture {
    QTemporaryDir folder;
    ServiceLocator services;
    std::shared_ptr<ReportsRepository> repository;
    sqlite3* bare = nullptr;

    Fixture()
    {
        const QString file = folder.filePath(u"bench.db"_s);
        registerUuidGenerator(services);
        registerDatabase(services, openConnection(file));
        registerReportsModule(services);
        repository = services.get<ReportsRepository>();
        sqlite3_open(file.toUtf8().constData(), &bare);
        generateCentre(bare);
    }
    ~Fixture() { sqlite3_close(bare); }

    static Fixture& instance()
    {
        static Fixture fixture;
        return fixture;
    }
};

// The reads of one report query as bare statements.
class FloorReads {
public:
    explicit FloorReads(const char* examOrder)
        : m_exams(Fixture::instance().bare,
                  (std::string("SELECT e.id, e.exam_date, e.start_time, e.end_time, e.subject_name, e.student_count, "
                               "e.college_id FROM exams AS e WHERE e.exam_date >= ? AND e.exam_date < ? ORDER BY ") +
                   examOrder)
                      .c_str()),
          m_allocations(Fixture::instance().bare,
                        "SELECT a.exam_id, a.id, a.hall_id, a.start_seat, a.end_seat, a.pattern FROM seat_allocations "
                        "AS a JOIN exams AS e ON e.id = a.exam_id WHERE e.exam_date >= ? AND e.exam_date < ? "
                        "ORDER BY a.rowid"),
          m_halls(Fixture::instance().bare, "SELECT id, name, total_seats FROM halls ORDER BY rowid"),
          m_colleges(Fixture::instance().bare, "SELECT id, name FROM colleges")
    {
    }

    void read(const QDate& first, const QDate& last) const
    {
        const StoredDaySeconds days = storedSecondsOfDays(first, last);
        for (const Bare* statement : {&m_exams, &m_allocations}) {
            statement->bind(1, days.from);
            statement->bind(2, days.until);
            statement->drain();
        }
        m_halls.drain();
        m_colleges.drain();
    }

private:
    Bare m_exams;
    Bare m_allocations;
    Bare m_halls;
    Bare m_colleges;
};

const FloorReads& statisticsFloor()
{
    static const FloorReads reads("e.rowid");
    return reads;
}

const FloorReads& movementFloor()
{
    static const FloorReads reads("e.exam_date, e.start_time, e.rowid");
    return reads;
}

ReportsRepository& reports()
{
    return *Fixture::instance().repository;
}

void BM_CollegeDistribution(benchmark::State& state)
{
    interleaved(
        state, {{"college distribution",
                 [] { benchmark::DoNotOptimize(reports().getCollegeDistribution(yearFirstDay, yearLastDay)->size()); }},
                {"distribution floor", [] { statisticsFloor().read(yearFirstDay, yearLastDay); }}});
}

void BM_HallAnalytics(benchmark::State& state)
{
    interleaved(state, {{"hall analytics",
                         [] {
                             benchmark::DoNotOptimize(
                                 reports().getHallAnalytics(yearFirstDay, yearLastDay, std::nullopt)->size());
                         }},
                        {"analytics floor", [] { statisticsFloor().read(yearFirstDay, yearLastDay); }}});
}

void BM_EExamStats(benchmark::State& state)
{
    interleaved(
        state,
        {{"e-exam statistics",
          [] { benchmark::DoNotOptimize(reports().getEExamStats(yearFirstDay, yearLastDay, std::nullopt)->size()); }},
         {"e-exam floor", [] { statisticsFloor().read(yearFirstDay, yearLastDay); }}});
}

void BM_DailyHallUtilization(benchmark::State& state)
{
    interleaved(
        state,
        {{"daily occupancy",
          [] { benchmark::DoNotOptimize(reports().getDailyHallUtilization(yearLastDay, std::nullopt)->size()); }},
         {"statistics floor (day)", [] { statisticsFloor().read(yearLastDay, yearLastDay); }}});
}

void BM_StudentMovement(benchmark::State& state)
{
    interleaved(state, {{"student movement",
                         [] {
                             benchmark::DoNotOptimize(
                                 reports().getStudentMovementReport(yearFirstDay, monthLastDay)->days.size());
                         }},
                        {"movement floor (31 days)", [] { movementFloor().read(yearFirstDay, monthLastDay); }}});
}

BENCHMARK(BM_CollegeDistribution)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallAnalytics)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EExamStats)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyHallUtilization)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StudentMovement)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    (void)Fixture::instance();
    benchmark::RunSpecifiedBenchmarks();
    printRatios({{"college distribution", "distribution floor"},
                 {"hall analytics", "analytics floor"},
                 {"e-exam statistics", "e-exam floor"},
                 {"daily occupancy", "statistics floor (day)"},
                 {"student movement", "movement floor (31 days)"}});
    benchmark::Shutdown();
    return 0;
}
