// The mapping layer beside bare SQL on the same file: checked inserts in one transaction, a typed
// select by an indexed column, and a raw read.

#include <memory>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include "database/database.h"

namespace {

constexpr int rowsPerIteration = 1000;

struct Files {
    QTemporaryDir dir;
    std::unique_ptr<LocalDatabase> db;
    Files()
    {
        db = std::make_unique<LocalDatabase>(openConnection(dir.filePath(QStringLiteral("bench.db"))));
        db->customStatement(QStringLiteral("INSERT INTO colleges (id, name) VALUES ('c1', 'C')"));
        db->customStatement(QStringLiteral("INSERT INTO halls (id, name, total_seats) VALUES ('h1', 'H', 100)"));
        db->transaction([&] {
            for (int i = 0; i < 2000; ++i) {
                db->customStatement(QStringLiteral("INSERT INTO exams (id, subject_name, student_count, exam_date, "
                                                   "start_time, end_time, college_id, study_group) "
                                                   "VALUES (?, 'S', 10, ?, '09:00', '10:00', 'c1', 'g')"),
                                    {QStringLiteral("e%1").arg(i), qint64(i % 50) * 86400});
            }
        });
    }
};

void insertAllocationsTyped(benchmark::State& state)
{
    Files f;
    LocalSeatAllocationsCompanion a;
    a.examId = QStringLiteral("e1");
    a.hallId = QStringLiteral("h1");
    a.endSeat = 10;
    for (auto _ : state) {
        f.db->transaction([&] {
            for (int i = 1; i <= rowsPerIteration; ++i) {
                a.startSeat = i % 9 + 1;
                f.db->insert(f.db->seatAllocations(), a);
            }
        });
    }
}
BENCHMARK(insertAllocationsTyped);

void insertAllocationsBare(benchmark::State& state)
{
    Files f;
    sqlite3* db = f.db->connection().raw();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat) VALUES (?, ?, ?, ?)",
                       -1, &statement, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 1; i <= rowsPerIteration; ++i) {
            sqlite3_bind_text(statement, 1, "e1", -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(statement, 2, "h1", -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(statement, 3, i % 9 + 1);
            sqlite3_bind_int64(statement, 4, 10);
            sqlite3_step(statement);
            sqlite3_reset(statement);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(statement);
}
BENCHMARK(insertAllocationsBare);

void selectExamsByDateTyped(benchmark::State& state)
{
    Files f;
    const LocalExamsTable& exams = f.db->exams();
    qint64 day = 0;
    for (auto _ : state) {
        const auto rows = f.db->select(exams)
                              .where(equals(exams.examDate(), (day++ % 50) * 86400))
                              .orderBy({ascending(exams.startTime())})
                              .get();
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(selectExamsByDateTyped);

void selectExamsByDateBare(benchmark::State& state)
{
    Files f;
    sqlite3* db = f.db->connection().raw();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT id, subject_name, student_count, extra_seats, exam_date, start_time, end_time, "
                       "college_id, faculty_year, program, created_by, "
                       "created_at, study_group, exam_type_id, academic_year, seating_mode FROM exams WHERE exam_date "
                       "= ? ORDER BY start_time ASC",
                       -1, &statement, nullptr);
    qint64 day = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(statement, 1, (day++ % 50) * 86400);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < 16; ++c) {
                if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
                else
                    benchmark::DoNotOptimize(sqlite3_column_int64(statement, c));
            }
        }
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}
BENCHMARK(selectExamsByDateBare);

void rawReadTyped(benchmark::State& state)
{
    Files f;
    for (auto _ : state) {
        const auto rows = f.db->customSelect(QStringLiteral("SELECT id, exam_date FROM exams WHERE exam_date < ?"),
                                             {qint64(5 * 86400)});
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(rawReadTyped);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
