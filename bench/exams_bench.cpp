// The exam reads and the booking on a centre's five years of exams, each beside its floor: the
// same statements as bare SQL on the same file, prepared once and kept as the program keeps its
// own, the same reads and writes in the same order. The program and its floor run interleaved in
// one loop, in turns, so that whatever the machine does meanwhile falls on both alike.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "core/core_module.h"
#include "core/exam_day.h"
#include "core/identifiers.h"
#include "core/service_locator.h"
#include "database/database_file.h"
#include "database/database_handle.h"
#include "database/database_module.h"
#include "database/exams_dao.h"
#include "features/exams/data/seat_allocation_engine.h"
#include "features/exams/domain/exam_repository.h"
#include "features/exams/exams_module.h"
#include "interleaved.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int hallCount = 40;
constexpr int seatsPerHall = 100;
constexpr int collegeCount = 12;
constexpr int creatorCount = 25;
constexpr int examTypeCount = 10;
// Two years back and three ahead, 20 to 80 exams a day.
constexpr int firstDay = -2 * 365;
constexpr int dayCount = 5 * 365;
constexpr int fewestExamsADay = 20;
constexpr int mostExamsADay = 80;
constexpr int listDays = 61;

const char* const clockTimes[] = {"08:00", "09:00", "10:00", "11:00", "12:00", "13:00",
                                  "14:00", "15:00", "16:00", "17:00", "18:00"};

// A bare prepared statement on the bare connection, kept for the whole run.
class Bare {
public:
    Bare(sqlite3* db, const char* sql)
    {
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr);
    }
    ~Bare() { sqlite3_finalize(m_statement); }
    Bare(const Bare&) = delete;
    Bare& operator=(const Bare&) = delete;

    void bind(int at, qint64 value) const { sqlite3_bind_int64(m_statement, at, value); }
    void bind(int at, const std::string& text) const
    {
        sqlite3_bind_text(m_statement, at, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
    }
    // Steps every row, reading each column in its stored type.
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

qint64 dayStart(int daysFromToday)
{
    return QDate::currentDate().addDays(daysFromToday).startOfDay().toSecsSinceEpoch();
}

std::string numbered(const char* prefix, quint32 number)
{
    return prefix + std::to_string(number);
}

void generateReferenceRows(sqlite3* db)
{
    Bare college(db, "INSERT INTO colleges (id, name) VALUES (?, ?)");
    for (quint32 i = 0; i < collegeCount; ++i) {
        college.bind(1, numbered("college-", i));
        college.bind(2, numbered("كلية ", i));
        college.run();
    }
    Bare profile(db, "INSERT INTO profiles (id, email, password_hash, password_salt, full_name, role, college_id) "
                     "VALUES (?, ?, '', '', ?, 'college_rep', ?)");
    for (quint32 i = 0; i < creatorCount; ++i) {
        profile.bind(1, numbered("user-", i));
        profile.bind(2, numbered("user", i) + "@depot");
        profile.bind(3, numbered("مستخدم ", i));
        profile.bind(4, numbered("college-", i % collegeCount));
        profile.run();
    }
    Bare type(db, "INSERT INTO exam_types (id, name) VALUES (?, ?)");
    for (quint32 i = 0; i < examTypeCount; ++i) {
        type.bind(1, numbered("type-", i));
        type.bind(2, numbered("نوع ", i));
        type.run();
    }
    Bare hall(db, "INSERT INTO halls (id, name, total_seats, priority) VALUES (?, ?, ?, ?)");
    Bare section(db, "INSERT INTO hall_sections (id, hall_id, name, start_seat, end_seat, display_order) "
                     "VALUES (?, ?, ?, ?, ?, ?)");
    for (quint32 i = 0; i < hallCount; ++i) {
        hall.bind(1, numbered("hall-", i));
        hall.bind(2, numbered("قاعة ", i));
        hall.bind(3, seatsPerHall);
        hall.bind(4, i % 5);
        hall.run();
        for (quint32 part = 0; part < 2; ++part) {
            section.bind(1, numbered("section-", i * 2 + part));
            section.bind(2, numbered("hall-", i));
            section.bind(3, part == 0 ? "أمام" : "خلف");
            section.bind(4, part == 0 ? 1 : seatsPerHall / 2 + 1);
            section.bind(5, part == 0 ? seatsPerHall / 2 : seatsPerHall);
            section.bind(6, part);
            section.run();
        }
    }
}

// A centre's exams: every day of five years holds 20 to 80 exams of one to three hours, each
// seated in one to three ranges, booked some days before the day.
void generateExams(sqlite3* db)
{
    QRandomGenerator random(42);
    Bare exam(db, "INSERT INTO exams (id, subject_name, student_count, extra_seats, exam_date, start_time, end_time, "
                  "college_id, faculty_year, program, created_by, created_at, study_group, exam_type_id, "
                  "academic_year, seating_mode) VALUES (?, 'رياضيات', ?, 0, ?, ?, ?, ?, 'الثالثة', 'هندسة', ?, ?, "
                  "'الأولى', ?, '2026/2027', 'sequential')");
    Bare allocation(db, "INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat, created_at, pattern) "
                        "VALUES (?, ?, ?, ?, ?, ?)");
    const char* const patterns[] = {"all", "all", "odd", "even"};
    constexpr int startChoices = int(std::size(clockTimes));
    for (int day = firstDay; day < firstDay + dayCount; ++day) {
        const qint64 start = dayStart(day);
        const int exams = int(random.bounded(fewestExamsADay, mostExamsADay + 1));
        for (int i = 0; i < exams; ++i) {
            const std::string id = generateUuidV4().toStdString();
            const int begins = int(random.bounded(startChoices - 3));
            const qint64 bookedAt = start - qint64(random.bounded(1, 60)) * 86400;
            exam.bind(1, id);
            exam.bind(2, random.bounded(10, 150));
            exam.bind(3, start);
            exam.bind(4, clockTimes[begins]);
            exam.bind(5, clockTimes[begins + 1 + int(random.bounded(3))]);
            exam.bind(6, numbered("college-", random.bounded(collegeCount)));
            exam.bind(7, numbered("user-", random.bounded(creatorCount)));
            exam.bind(8, bookedAt);
            exam.bind(9, numbered("type-", random.bounded(examTypeCount)));
            exam.run();
            const int ranges = int(random.bounded(1, 4));
            for (int r = 0; r < ranges; ++r) {
                const int first = int(random.bounded(1, seatsPerHall - 20));
                allocation.bind(1, id);
                allocation.bind(2, numbered("hall-", random.bounded(hallCount)));
                allocation.bind(3, first);
                allocation.bind(4, first + int(random.bounded(20)));
                allocation.bind(5, bookedAt);
                allocation.bind(6, patterns[random.bounded(4)]);
                allocation.run();
            }
        }
    }
}

// The generated file, the program's exam services over it (wired by the program's own modules) and
// a bare connection to it; made once.
struct Fixture {
    QTemporaryDir folder;
    ServiceLocator services;
    std::shared_ptr<DatabaseHandle> handle;
    std::shared_ptr<SeatAllocationEngine> engine;
    std::shared_ptr<ExamRepository> repository;
    sqlite3* bare = nullptr;

    Fixture()
    {
        const QString file = folder.filePath(u"bench.db"_s);
        registerUuidGenerator(services);
        registerDatabase(services, openConnection(file));
        registerExamsCoreServices(services);
        registerExamModule(services);
        handle = services.get<DatabaseHandle>();
        engine = services.get<SeatAllocationEngine>();
        repository = services.get<ExamRepository>();
        sqlite3_open(file.toUtf8().constData(), &bare);
        execute(bare, "BEGIN IMMEDIATE");
        generateReferenceRows(bare);
        generateExams(bare);
        execute(bare, "COMMIT");
        execute(bare, "ANALYZE");
    }
    ~Fixture() { sqlite3_close(bare); }

    static Fixture& instance()
    {
        static Fixture fixture;
        return fixture;
    }
};

// A busy day of the coming months and the slot checked on it.
const QDate checkedDay = QDate::currentDate().addDays(100);
constexpr const char* slotStart = "10:00";
constexpr const char* slotEnd = "12:00";
const QDate listFirstDay = QDate::currentDate().addDays(200);
const QDate listLastDay = listFirstDay.addDays(listDays - 1);

// The floor's reads, as the program's statements read them.
struct FloorReads {
    Bare hallsByPriority;
    Bare hallsByName;
    Bare heldSeats;
    Bare sections;
    Bare examsInRange;
    Bare allocationsInRange;
    Bare insertExam;
    Bare insertAllocation;

    explicit FloorReads(sqlite3* db)
        : hallsByPriority(db, "SELECT id, name, total_seats, created_at, priority FROM halls ORDER BY priority, name"),
          hallsByName(db, "SELECT id, name, total_seats, created_at, priority FROM halls ORDER BY name"),
          heldSeats(db, "SELECT seat_allocations.* FROM exams JOIN seat_allocations "
                        "ON seat_allocations.exam_id = exams.id WHERE exams.exam_date >= ? AND exams.exam_date < ? "
                        "AND exams.start_time < ? AND exams.end_time > ?"),
          sections(db, "SELECT * FROM hall_sections ORDER BY display_order"),
          examsInRange(db, "SELECT exams.*, colleges.*, profiles.*, exam_types.*, exams.rowid FROM exams "
                           "LEFT OUTER JOIN colleges ON colleges.id = exams.college_id "
                           "LEFT OUTER JOIN profiles ON profiles.id = exams.created_by "
                           "LEFT OUTER JOIN exam_types ON exam_types.id = exams.exam_type_id "
                           "WHERE exams.exam_date >= ? AND exams.exam_date < ? "
                           "ORDER BY exams.exam_date, exams.start_time"),
          allocationsInRange(db, "SELECT exams.rowid, seat_allocations.* FROM exams JOIN seat_allocations "
                                 "ON seat_allocations.exam_id = exams.id "
                                 "WHERE exams.exam_date >= ? AND exams.exam_date < ?"),
          insertExam(db, "INSERT INTO exams (id, subject_name, student_count, extra_seats, exam_date, start_time, "
                         "end_time, college_id, faculty_year, program, created_by, created_at, study_group, "
                         "exam_type_id, academic_year, seating_mode) "
                         "VALUES (?, 'فيزياء', 150, 0, ?, ?, ?, 'college-0', NULL, NULL, 'user-0', ?, 'الأولى', "
                         "NULL, NULL, 'sequential')"),
          insertAllocation(db, "INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat, created_at, "
                               "pattern) VALUES (?, ?, ?, ?, ?, ?)")
    {
    }

    void readHeldSeats(const QDate& day)
    {
        const StoredDaySeconds seconds = storedSecondsOfDay(day);
        heldSeats.bind(1, seconds.from);
        heldSeats.bind(2, seconds.until);
        heldSeats.bind(3, slotEnd);
        heldSeats.bind(4, slotStart);
        heldSeats.drain();
    }
    void readExamsInRange()
    {
        const StoredDaySeconds days = storedSecondsOfDays(listFirstDay, listLastDay);
        for (Bare* statement : {&examsInRange, &allocationsInRange}) {
            statement->bind(1, days.from);
            statement->bind(2, days.until);
            statement->drain();
        }
    }
};

FloorReads& floorReads()
{
    static FloorReads reads(Fixture::instance().bare);
    return reads;
}

ExamsDao& dao()
{
    return Fixture::instance().handle->db().examsDao();
}

void BM_SeatCheck(benchmark::State& state)
{
    interleaved(state, {{"seat check",
                         [] {
                             benchmark::DoNotOptimize(dao().availableSeatCount(checkedDay.startOfDay(), slotStart,
                                                                               slotEnd, SeatPattern::All));
                         }},
                        {"seat check floor", [] {
                             floorReads().hallsByPriority.drain();
                             floorReads().readHeldSeats(checkedDay);
                         }}});
}

void BM_HallAvailability(benchmark::State& state)
{
    interleaved(state, {{"hall availability",
                         [] {
                             benchmark::DoNotOptimize(
                                 dao().hallAvailability(checkedDay.startOfDay(), slotStart, slotEnd, SeatPattern::Odd));
                         }},
                        {"hall availability floor", [] {
                             floorReads().hallsByName.drain();
                             floorReads().readHeldSeats(checkedDay);
                             floorReads().sections.drain();
                         }}});
}

ScheduleExamRequestModel benchBooking()
{
    ScheduleExamRequestModel request;
    request.subjectName = u"فيزياء"_s;
    request.studentCount = 150;
    request.examDate = checkedDay.toString(Qt::ISODate);
    request.startTime = QString::fromLatin1(slotStart);
    request.endTime = QString::fromLatin1(slotEnd);
    request.collegeId = u"college-0"_s;
    request.createdBy = u"user-0"_s;
    request.studyGroup = u"الأولى"_s;
    return request;
}

struct AllocationRow {
    std::string hallId;
    qint64 startSeat;
    qint64 endSeat;
    std::string pattern;
};

// The floor writes the rows the engine chose for the same booking.
std::vector<AllocationRow> allocationsOf(const QString& examId)
{
    std::vector<AllocationRow> rows;
    for (const QueryRow& row : Fixture::instance().handle->db().customSelect(
             u"SELECT hall_id, start_seat, end_seat, pattern FROM seat_allocations WHERE exam_id = ? ORDER BY id"_s,
             {examId}))
        rows.push_back({row.readString(u"hall_id"_s).toStdString(), row.readInt(u"start_seat"_s),
                        row.readInt(u"end_seat"_s), row.readString(u"pattern"_s).toStdString()});
    return rows;
}

void BM_Booking(benchmark::State& state)
{
    Fixture& fixture = Fixture::instance();
    const ScheduleExamRequestModel request = benchBooking();
    const QString sample = fixture.engine->scheduleExam(request);
    const std::vector<AllocationRow> chosen = allocationsOf(sample);
    fixture.handle->db().examsDao().deleteExamWithAllocations(sample);

    QString examId;
    std::string floorId;
    const auto withdraw = [&fixture](const QString& id) {
        fixture.handle->db().examsDao().deleteExamWithAllocations(id);
    };
    interleaved(state, {{"booking", [&] { examId = fixture.engine->scheduleExam(request); }, [&] { withdraw(examId); }},
                        {"booking floor",
                         [&] {
                             FloorReads& floor = floorReads();
                             const qint64 day = checkedDay.startOfDay().toSecsSinceEpoch();
                             const qint64 now = QDateTime::currentSecsSinceEpoch();
                             floorId = generateUuidV4().toStdString();
                             execute(fixture.bare, "BEGIN IMMEDIATE");
                             floor.hallsByPriority.drain();
                             floor.readHeldSeats(checkedDay);
                             floor.insertExam.bind(1, floorId);
                             floor.insertExam.bind(2, day);
                             floor.insertExam.bind(3, slotStart);
                             floor.insertExam.bind(4, slotEnd);
                             floor.insertExam.bind(5, now);
                             floor.insertExam.run();
                             for (const AllocationRow& row : chosen) {
                                 floor.insertAllocation.bind(1, floorId);
                                 floor.insertAllocation.bind(2, row.hallId);
                                 floor.insertAllocation.bind(3, row.startSeat);
                                 floor.insertAllocation.bind(4, row.endSeat);
                                 floor.insertAllocation.bind(5, now);
                                 floor.insertAllocation.bind(6, row.pattern);
                                 floor.insertAllocation.run();
                             }
                             execute(fixture.bare, "COMMIT");
                         },
                         [&] { withdraw(QString::fromStdString(floorId)); }}});
}

void BM_ExamList(benchmark::State& state)
{
    const QDateTime first = listFirstDay.startOfDay();
    const QDateTime last = listLastDay.startOfDay();
    interleaved(state, {{"exam list (repository)",
                         [&] {
                             const Result<QList<Exam>> exams =
                                 Fixture::instance().repository->getExamsByDateRange(first, last);
                             benchmark::DoNotOptimize(exams->size());
                         }},
                        {"exam list (dao)", [&] { benchmark::DoNotOptimize(dao().examsInRange(first, last).size()); }},
                        {"exam list floor", [] { floorReads().readExamsInRange(); }}});
}

BENCHMARK(BM_SeatCheck)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HallAvailability)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Booking)->Iterations(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExamList)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    (void)Fixture::instance();
    benchmark::RunSpecifiedBenchmarks();
    printRatios({{"seat check", "seat check floor"},
                 {"hall availability", "hall availability floor"},
                 {"booking", "booking floor"},
                 {"exam list (repository)", "exam list floor"},
                 {"exam list (dao)", "exam list floor"}});
    benchmark::Shutdown();
    return 0;
}
