// Exam seat checks, booking and period list on a large generated database, each beside its floor:
// the same reads (or the same inserts in one transaction) as bare SQL on the same file.

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "core/identifiers.h"
#include "database/database_file.h"
#include "database/database_handle.h"
#include "database/exams_dao.h"
#include "features/exams/data/seat_allocation_engine.h"

namespace {

constexpr int hallCount = 40;
constexpr int examCount = 100'000;
constexpr int allocationsPerExam = 3;
constexpr int daysSpread = 730;
constexpr int seatsPerHall = 100;

const QString startTimes[] = {"08:00", "09:00", "10:00", "11:00", "12:00", "13:00", "14:00", "15:00"};

qint64 midnightSeconds(int daysAhead)
{
    return QDateTime(QDate::currentDate().addDays(daysAhead), QTime(0, 0)).toSecsSinceEpoch();
}

// A bare prepared statement on a bare connection.
class Bare {
public:
    Bare(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
    ~Bare() { sqlite3_finalize(m_statement); }
    Bare(const Bare&) = delete;
    Bare& operator=(const Bare&) = delete;
    sqlite3_stmt* operator*() const { return m_statement; }
    void bind(int at, qint64 value) const { sqlite3_bind_int64(m_statement, at, value); }
    void bind(int at, const char* text) const { sqlite3_bind_text(m_statement, at, text, -1, SQLITE_TRANSIENT); }
    // Steps every row, touching each column in its natural type.
    void drain() const
    {
        while (sqlite3_step(m_statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(m_statement); ++column) {
                if (sqlite3_column_type(m_statement, column) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(m_statement, column));
                else
                    benchmark::DoNotOptimize(sqlite3_column_int64(m_statement, column));
            }
        }
        sqlite3_reset(m_statement);
    }
    void run() const
    {
        sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

void execute(sqlite3* db, const char* sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

void generate(sqlite3* db)
{
    QRandomGenerator random(42);
    execute(db, "BEGIN IMMEDIATE");
    execute(db, "INSERT INTO colleges (id, name) VALUES ('c1', 'الهندسة')");
    execute(db, "INSERT INTO profiles (id, email, password_hash, password_salt, full_name, role) "
                "VALUES ('u1', 'u1@depot', '', '', 'أحمد', 'exam_officer')");
    {
        Bare hall(db, "INSERT INTO halls (id, name, total_seats, priority) VALUES (?, ?, ?, ?)");
        for (int i = 0; i < hallCount; ++i) {
            const std::string id = "hall-" + std::to_string(i);
            const std::string name = "قاعة " + std::to_string(i);
            hall.bind(1, id.c_str());
            hall.bind(2, name.c_str());
            hall.bind(3, seatsPerHall);
            hall.bind(4, i % 5);
            hall.run();
        }
        Bare section(db, "INSERT INTO hall_sections (id, hall_id, name, start_seat, end_seat, display_order) "
                         "VALUES (?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < hallCount; ++i) {
            for (int part = 0; part < 2; ++part) {
                const std::string id = "section-" + std::to_string(i) + "-" + std::to_string(part);
                const std::string hallId = "hall-" + std::to_string(i);
                section.bind(1, id.c_str());
                section.bind(2, hallId.c_str());
                section.bind(3, part == 0 ? "أمام" : "خلف");
                section.bind(4, part == 0 ? 1 : 51);
                section.bind(5, part == 0 ? 50 : 100);
                section.bind(6, part);
                section.run();
            }
        }
    }
    Bare exam(db, "INSERT INTO exams (id, subject_name, student_count, extra_seats, exam_date, start_time, end_time, "
                  "college_id, created_by, created_at, study_group, seating_mode) "
                  "VALUES (?, 'رياضيات', ?, 0, ?, ?, ?, 'c1', 'u1', ?, 'الأولى', 'sequential')");
    Bare allocation(db, "INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat, created_at, pattern) "
                        "VALUES (?, ?, ?, ?, ?, ?)");
    const char* patterns[] = {"all", "odd", "even"};
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < examCount; ++i) {
        const std::string id = generateUuidV4().toStdString();
        const int slot = int(random.bounded(6));
        // Each booking has its own moment; its allocations share it, as the engine writes them.
        const qint64 bookedAt = now - random.bounded(90 * 24 * 3600);
        exam.bind(1, id.c_str());
        exam.bind(2, 30);
        exam.bind(3, midnightSeconds(1 + i % daysSpread));
        exam.bind(4, startTimes[slot].toUtf8().constData());
        exam.bind(5, startTimes[slot + 2].toUtf8().constData());
        exam.bind(6, bookedAt);
        exam.run();
        for (int a = 0; a < allocationsPerExam; ++a) {
            const std::string hallId = "hall-" + std::to_string(random.bounded(hallCount));
            const int start = int(random.bounded(1, seatsPerHall - 10));
            allocation.bind(1, id.c_str());
            allocation.bind(2, hallId.c_str());
            allocation.bind(3, start);
            allocation.bind(4, start + int(random.bounded(10)));
            allocation.bind(5, bookedAt);
            allocation.bind(6, patterns[random.bounded(3)]);
            allocation.run();
        }
    }
    execute(db, "COMMIT");
}

// The generated file, the program's stack over it and a bare connection to it; made once.
struct Fixture {
    QTemporaryDir folder;
    std::shared_ptr<DatabaseHandle> handle;
    std::unique_ptr<SeatAllocationEngine> engine;
    sqlite3* bare = nullptr;

    Fixture()
    {
        const QString file = folder.filePath("bench.db");
        handle = std::make_shared<DatabaseHandle>(std::make_shared<LocalDatabase>(openConnection(file)));
        (void)handle->db().customSelect("SELECT 1"); // creates the schema and the indexes
        sqlite3_open(file.toUtf8().constData(), &bare);
        generate(bare);
        engine = std::make_unique<SeatAllocationEngine>(handle, std::make_shared<UuidGenerator>());
    }
    ~Fixture() { sqlite3_close(bare); }

    static Fixture& instance()
    {
        static Fixture fixture;
        return fixture;
    }
};

// Mean time of the measured operation per benchmark, for the ratio summary.
std::map<std::string, double>& meanMicros()
{
    static std::map<std::string, double> means;
    return means;
}

// Times the operation alone; `undo` (untimed) takes back what it wrote so iterations stay alike.
template <class F>
void measure(
    benchmark::State& state, const std::string& name, F&& operation, const std::function<void()>& undo = [] {})
{
    double total = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        operation();
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
        state.PauseTiming();
        undo();
        state.ResumeTiming();
    }
    meanMicros()[name] = total / double(state.iterations());
    state.counters["us"] = meanMicros()[name];
}

const QDateTime checkedDay = QDateTime(QDate::currentDate().addDays(100), QTime(0, 0));
constexpr const char* heldSeatsBare =
    "SELECT seat_allocations.id, seat_allocations.hall_id, seat_allocations.start_seat, seat_allocations.end_seat, "
    "seat_allocations.pattern FROM exams JOIN seat_allocations ON seat_allocations.exam_id = exams.id "
    "WHERE exams.exam_date = ? AND exams.start_time < ? AND exams.end_time > ?";

void drainHeldSeats(sqlite3* db)
{
    Bare held(db, heldSeatsBare);
    held.bind(1, checkedDay.toSecsSinceEpoch());
    held.bind(2, "12:00");
    held.bind(3, "10:00");
    held.drain();
}

void BM_SeatCheck(benchmark::State& state)
{
    ExamsDao& dao = Fixture::instance().handle->db().examsDao();
    measure(state, "seat check",
            [&] { benchmark::DoNotOptimize(dao.availableSeatCount(checkedDay, "10:00", "12:00", SeatPattern::All)); });
}

void BM_SeatCheckFloor(benchmark::State& state)
{
    sqlite3* db = Fixture::instance().bare;
    measure(state, "seat check floor", [&] {
        Bare(db, "SELECT id, name, total_seats FROM halls ORDER BY priority, name").drain();
        drainHeldSeats(db);
    });
}

void BM_HallAvailability(benchmark::State& state)
{
    ExamsDao& dao = Fixture::instance().handle->db().examsDao();
    measure(state, "hall availability",
            [&] { benchmark::DoNotOptimize(dao.hallAvailability(checkedDay, "10:00", "12:00", SeatPattern::Odd)); });
}

void BM_HallAvailabilityFloor(benchmark::State& state)
{
    sqlite3* db = Fixture::instance().bare;
    measure(state, "hall availability floor", [&] {
        Bare(db, "SELECT id, name, total_seats FROM halls ORDER BY name").drain();
        drainHeldSeats(db);
        Bare(db, "SELECT id, hall_id, name, start_seat, end_seat, display_order, created_at FROM hall_sections "
                 "ORDER BY display_order")
            .drain();
    });
}

ScheduleExamRequestModel benchBooking()
{
    ScheduleExamRequestModel request;
    request.subjectName = "فيزياء";
    request.studentCount = 150;
    request.examDate = checkedDay.date().toString(Qt::ISODate);
    request.startTime = "10:00";
    request.endTime = "12:00";
    request.collegeId = "c1";
    request.createdBy = "u1";
    request.studyGroup = "الأولى";
    return request;
}

void BM_Booking(benchmark::State& state)
{
    Fixture& fixture = Fixture::instance();
    const ScheduleExamRequestModel request = benchBooking();
    QString examId;
    measure(
        state, "booking", [&] { examId = fixture.engine->scheduleExam(request); },
        [&] { fixture.handle->db().examsDao().deleteExamWithAllocations(examId); });
}

void BM_BookingFloor(benchmark::State& state)
{
    Fixture& fixture = Fixture::instance();
    const qint64 day = checkedDay.toSecsSinceEpoch();
    std::string id;
    measure(
        state, "booking floor",
        [&] {
            id = generateUuidV4().toStdString();
            execute(fixture.bare, "BEGIN IMMEDIATE");
            Bare exam(fixture.bare,
                      "INSERT INTO exams (id, subject_name, student_count, extra_seats, exam_date, start_time, "
                      "end_time, college_id, created_by, created_at, study_group, seating_mode) "
                      "VALUES (?, 'فيزياء', 150, 0, ?, '10:00', '12:00', 'c1', 'u1', ?, 'الأولى', 'sequential')");
            exam.bind(1, id.c_str());
            exam.bind(2, day);
            exam.bind(3, day);
            exam.run();
            Bare allocation(fixture.bare, "INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat, "
                                          "created_at, pattern) VALUES (?, 'hall-0', 1, 10, ?, 'all')");
            for (int i = 0; i < 2; ++i) {
                allocation.bind(1, id.c_str());
                allocation.bind(2, day);
                allocation.run();
            }
            execute(fixture.bare, "COMMIT");
        },
        [&] { fixture.handle->db().examsDao().deleteExamWithAllocations(QString::fromStdString(id)); });
}

const QDateTime periodStart = QDateTime(QDate::currentDate().addDays(200), QTime(0, 0));
const QDateTime periodEnd = periodStart.addDays(60);

void BM_ExamsInRange(benchmark::State& state)
{
    ExamsDao& dao = Fixture::instance().handle->db().examsDao();
    measure(state, "exams in range", [&] { benchmark::DoNotOptimize(dao.examsInRange(periodStart, periodEnd)); });
}

void BM_ExamsInRangeFloor(benchmark::State& state)
{
    sqlite3* db = Fixture::instance().bare;
    measure(state, "exams in range floor", [&] {
        Bare exams(db, "SELECT exams.*, colleges.*, profiles.*, exam_types.* FROM exams "
                       "LEFT OUTER JOIN colleges ON colleges.id = exams.college_id "
                       "LEFT OUTER JOIN profiles ON profiles.id = exams.created_by "
                       "LEFT OUTER JOIN exam_types ON exam_types.id = exams.exam_type_id "
                       "WHERE exams.exam_date >= ? AND exams.exam_date <= ? "
                       "ORDER BY exams.exam_date, exams.start_time");
        exams.bind(1, periodStart.toSecsSinceEpoch());
        exams.bind(2, periodEnd.toSecsSinceEpoch());
        exams.drain();
        Bare allocations(db,
                         "SELECT seat_allocations.* FROM exams JOIN seat_allocations "
                         "ON seat_allocations.exam_id = exams.id WHERE exams.exam_date >= ? AND exams.exam_date <= ?");
        allocations.bind(1, periodStart.toSecsSinceEpoch());
        allocations.bind(2, periodEnd.toSecsSinceEpoch());
        allocations.drain();
    });
}

BENCHMARK(BM_SeatCheck)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SeatCheckFloor)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HallAvailability)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HallAvailabilityFloor)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Booking)->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BookingFloor)->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExamsInRange)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExamsInRangeFloor)->Iterations(5)->Unit(benchmark::kMillisecond);

void printRatios()
{
    std::printf("\n%-20s %12s %12s %8s\n", "operation", "time (us)", "floor (us)", "ratio");
    for (const char* name : {"seat check", "hall availability", "booking", "exams in range"}) {
        const double time = meanMicros()[name];
        const double floor = meanMicros()[std::string(name) + " floor"];
        std::printf("%-20s %12.1f %12.1f %8.2f\n", name, time, floor, floor > 0 ? time / floor : 0.0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    (void)Fixture::instance();
    benchmark::RunSpecifiedBenchmarks();
    printRatios();
    benchmark::Shutdown();
    return 0;
}
