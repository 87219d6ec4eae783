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

#include "centre_data.h"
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
#include "features/exams/presentation/state/exam_management_cubit.h"
#include "interleaved.h"

using namespace Qt::StringLiterals;

using namespace centre_data;

namespace {

constexpr int listDays = 61;
// The longest period the exam management page lists.
constexpr int managementDays = 90;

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
        generateCentre(bare);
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
const QDate managementLastDay = listFirstDay.addDays(managementDays);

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
    void readExamsInRange(const QDate& lastDay = listLastDay)
    {
        const StoredDaySeconds days = storedSecondsOfDays(listFirstDay, lastDay);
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
                             benchmark::DoNotOptimize(
                                 dao().availableSeatCount(checkedDay.startOfDay(), QString::fromLatin1(slotStart),
                                                          QString::fromLatin1(slotEnd), SeatPattern::All));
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
                                 dao().hallAvailability(checkedDay.startOfDay(), QString::fromLatin1(slotStart),
                                                        QString::fromLatin1(slotEnd), SeatPattern::Odd));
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

// The exam management page's list: the period's exams through its state holder, sorted by day and
// start time, as the page asks for them.
void BM_ManagementList(benchmark::State& state)
{
    const std::shared_ptr<ExamManagementCubit> cubit = Fixture::instance().services.get<ExamManagementCubit>();
    const QDateTime first = listFirstDay.startOfDay();
    const QDateTime last = managementLastDay.startOfDay();
    interleaved(state, {{"90-day management list",
                         [&] {
                             cubit->load(first, last);
                             benchmark::DoNotOptimize(std::get<ExamManagementLoaded>(cubit->state()).allExams.size());
                         }},
                        {"90-day management list floor", [] { floorReads().readExamsInRange(managementLastDay); }}});
}

BENCHMARK(BM_SeatCheck)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HallAvailability)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Booking)->Iterations(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExamList)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagementList)->Iterations(20)->Unit(benchmark::kMillisecond);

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
                 {"exam list (dao)", "exam list floor"},
                 {"90-day management list", "90-day management list floor"}});
    benchmark::Shutdown();
    return 0;
}
