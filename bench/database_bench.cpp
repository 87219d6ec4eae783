// The mapping layer beside bare SQL on the same file: checked inserts in one transaction, a typed
// select of one day's exams by the indexed day column, and a raw read. Each bare floor keeps its
// statement prepared, as the mapping layer keeps its own, and runs in turns with the program's.

#include <memory>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "core/exam_day.h"
#include "database/database.h"
#include "interleaved.h"
#include "platform/local_time_zone.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int rowsPerIteration = 1000;
constexpr int dayCount = 5 * 365;

// Local midnight of the day `day` days from today, in seconds since the epoch: 0 gives today's
// start and 1 tomorrow's.
qint64 dayStart(int day)
{
    return QDate::currentDate().addDays(day).startOfDay().toSecsSinceEpoch();
}

// Five years of a centre's days, 20 to 80 exams each.
struct Files {
    // Made once through instance(), so the whole run shares one file and one set of rows.
    QTemporaryDir dir;
    std::unique_ptr<LocalDatabase> db;
    sqlite3* bare = nullptr;

    Files()
    {
        db = std::make_unique<LocalDatabase>(openConnection(dir.filePath(u"bench.db"_s)));
        // The college and hall every exam and allocation below refers to.
        db->customStatement(u"INSERT INTO colleges (id, name) VALUES ('c1', 'C')"_s);
        db->customStatement(u"INSERT INTO halls (id, name, total_seats) VALUES ('h1', 'H', 100)"_s);
        QRandomGenerator random(7);
        // All five years go in one transaction; each day gets 20 to 80 exams, since the upper
        // bound of bounded is exclusive.
        db->transaction([&] {
            for (int day = 0; day < dayCount; ++day) {
                const int exams = int(random.bounded(20, 81));
                for (int i = 0; i < exams; ++i) {
                    // Ids are "e<day>-<index>", and start hours run 8 to 16, padded to two digits,
                    // so 8 gives "08:00".
                    db->customStatement(u"INSERT INTO exams (id, subject_name, student_count, exam_date, "
                                        u"start_time, end_time, college_id, study_group) "
                                        u"VALUES (?, 'S', 10, ?, ?, '18:00', 'c1', 'g')"_s,
                                        {u"e%1-%2"_s.arg(day).arg(i), dayStart(day),
                                         u"%1:00"_s.arg(8 + random.bounded(9), 2, 10, QLatin1Char('0'))});
                }
            }
        });
        // The floor runs on the program's own connection through its raw handle, not on a second
        // connection to the file.
        bare = db->connection().raw();
    }

    static Files& instance()
    {
        static Files files;
        return files;
    }
};

// A bare statement prepared once for the whole run.
sqlite3_stmt* prepared(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    // SQLITE_PREPARE_PERSISTENT marks the statement as one kept for the run. Each benchmark
    // finalizes its own statement when its loop ends.
    sqlite3_prepare_v3(Files::instance().bare, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return statement;
}

void insertAllocations(benchmark::State& state)
{
    Files& f = Files::instance();
    LocalSeatAllocationsCompanion a;
    // Day 1 always has at least 20 exams, so "e1-1" exists for the rows to point at.
    a.examId = u"e1-1"_s;
    a.hallId = u"h1"_s;
    a.endSeat = 10;
    sqlite3_stmt* insert =
        prepared("INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat) VALUES (?, ?, ?, ?)");
    // Empties seat_allocations. Both sides are given the same clear, so neither one inserts into a
    // table the other has grown.
    const auto clear = [&f] { f.db->customStatement(u"DELETE FROM seat_allocations"_s); };
    interleaved(state, {{"checked inserts",
                         [&] {
                             f.db->transaction([&] {
                                 for (int i = 1; i <= rowsPerIteration; ++i) {
                                     // Start seats cycle from 1 to 9 under the fixed end seat of
                                     // 10. For example, i = 8 gives 9 and i = 9 gives 1.
                                     a.startSeat = i % 9 + 1;
                                     f.db->insert(f.db->seatAllocations(), a);
                                 }
                             });
                         },
                         clear},
                        {"checked inserts floor",
                         [&] {
                             // One transaction per 1000 rows, as the program's side uses. The step
                             // results are not checked on either side.
                             sqlite3_exec(f.bare, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                             for (int i = 1; i <= rowsPerIteration; ++i) {
                                 // SQLITE_STATIC is enough here because the bound texts are string
                                 // literals.
                                 sqlite3_bind_text(insert, 1, "e1-1", -1, SQLITE_STATIC);
                                 sqlite3_bind_text(insert, 2, "h1", -1, SQLITE_STATIC);
                                 sqlite3_bind_int64(insert, 3, i % 9 + 1);
                                 sqlite3_bind_int64(insert, 4, 10);
                                 sqlite3_step(insert);
                                 sqlite3_reset(insert);
                             }
                             sqlite3_exec(f.bare, "COMMIT", nullptr, nullptr, nullptr);
                         },
                         clear}});
    sqlite3_finalize(insert);
}
BENCHMARK(insertAllocations)->Iterations(30)->Unit(benchmark::kMillisecond);

void selectOneDaysExams(benchmark::State& state)
{
    Files& f = Files::instance();
    const LocalExamsTable& exams = f.db->exams();
    sqlite3_stmt* select = prepared(
        "SELECT id, subject_name, student_count, extra_seats, exam_date, start_time, end_time, college_id, "
        "faculty_year, program, created_by, created_at, study_group, exam_type_id, academic_year, seating_mode "
        "FROM exams WHERE exam_date >= ? AND exam_date < ? ORDER BY start_time ASC");
    int day = 0;
    // Both sides share the counter, so successive turns read successive days. It wraps at
    // dayCount, so call 1825 reads today again, staying inside the generated days.
    const auto nextDay = [&day] { return storedSecondsOfDay(QDate::currentDate().addDays(day++ % dayCount)); };
    interleaved(state, {{"one day's exams",
                         [&] {
                             const StoredDaySeconds seconds = nextDay();
                             // Matches the floor's half-open range: from <= exam_date < until.
                             const auto rows = f.db->select(exams)
                                                   .where(greaterOrEqual(exams.examDate(), seconds.from) &&
                                                          lessThan(exams.examDate(), seconds.until))
                                                   .orderBy({ascending(exams.startTime())})
                                                   .get();
                             benchmark::DoNotOptimize(rows.data());
                         }},
                        {"one day's exams floor", [&] {
                             const StoredDaySeconds seconds = nextDay();
                             sqlite3_bind_int64(select, 1, seconds.from);
                             sqlite3_bind_int64(select, 2, seconds.until);
                             while (sqlite3_step(select) == SQLITE_ROW) {
                                 // These are the 16 columns the floor's select names. Each is read
                                 // in its stored type, as text or as an integer.
                                 for (int c = 0; c < 16; ++c) {
                                     if (sqlite3_column_type(select, c) == SQLITE_TEXT)
                                         benchmark::DoNotOptimize(sqlite3_column_text(select, c));
                                     else
                                         benchmark::DoNotOptimize(sqlite3_column_int64(select, c));
                                 }
                             }
                             sqlite3_reset(select);
                         }}});
    sqlite3_finalize(select);
}
BENCHMARK(selectOneDaysExams)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void rawRead(benchmark::State& state)
{
    Files& f = Files::instance();
    // Reads every exam before the start of day 5, that is days 0 to 4: 100 to 400 rows at 20 to 80
    // a day.
    const qint64 until = dayStart(5);
    sqlite3_stmt* select = prepared("SELECT id, exam_date FROM exams WHERE exam_date < ?");
    interleaved(state, {{"raw read",
                         [&] {
                             // The program's untyped select, with the same text and bound value as
                             // the floor's statement.
                             const auto rows =
                                 f.db->customSelect(u"SELECT id, exam_date FROM exams WHERE exam_date < ?"_s, {until});
                             benchmark::DoNotOptimize(rows.data());
                         }},
                        {"raw read floor", [&] {
                             sqlite3_bind_int64(select, 1, until);
                             while (sqlite3_step(select) == SQLITE_ROW) {
                                 benchmark::DoNotOptimize(sqlite3_column_text(select, 0));
                                 benchmark::DoNotOptimize(sqlite3_column_int64(select, 1));
                             }
                             sqlite3_reset(select);
                         }}});
    sqlite3_finalize(select);
}
BENCHMARK(rawRead)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // This is called before anything else in main runs.
    keepLocalTimeZoneLoaded();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    (void)Files::instance();
    benchmark::RunSpecifiedBenchmarks();
    // Each pair names a program entry and the floor it is set against.
    printRatios({{"checked inserts", "checked inserts floor"},
                 {"one day's exams", "one day's exams floor"},
                 {"raw read", "raw read floor"}});
    benchmark::Shutdown();
    return 0;
}
