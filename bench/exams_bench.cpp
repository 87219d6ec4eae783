// What the exam pages ask their state holders for, on a centre's five years of exams, each beside
// its floor: the same statements as bare SQL on the same file, prepared once and kept as the
// program keeps its own, every row stepped and every column read, in the same order. The program
// and its floor run interleaved in one loop, in turns, so that whatever the machine does meanwhile
// falls on both alike.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>

#include "bench_database.h"
#include "centre_data.h"
#include "core/core_module.h"
#include "core/exam_day.h"
#include "core/identifiers.h"
#include "core/service_locator.h"
#include "database/database_file.h"
#include "database/database_handle.h"
#include "database/database_module.h"
#include "database/exams_dao.h"
#include "features/exams/exams_module.h"
#include "features/exams/presentation/state/daily_exams_cubit.h"
#include "features/exams/presentation/state/exam_cubit.h"
#include "features/exams/presentation/state/exam_list_period.h"
#include "features/exams/presentation/state/exam_management_cubit.h"
#include "features/records/colleges/colleges_module.h"
#include "holder_bench_main.h"
#include "interleaved.h"

using namespace Qt::StringLiterals;

using namespace centre_data;

namespace {

// The longest period the exam management page lists.
constexpr int managementDays = 90;

// The generated file, the program's exam services over it (wired by the program's own modules) and
// a bare connection to it; made once.
struct Fixture : BenchDatabase {
    std::shared_ptr<DatabaseHandle> handle;

    Fixture()
    {
        registerCollegeLookupModule(services);
        registerExamsCoreServices(services);
        registerExamModule(services);
        handle = services.get<DatabaseHandle>();
        bare = openBare(file);
        generateCentre(bare);
    }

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
const QDate managementLastDay = listFirstDay.addDays(managementDays);
const DateRange thisMonth = ExamListPeriod::monthOf(QDate::currentDate());

// The columns the overview's table shows (the exam management page's also its creator) of the
// period's exams with their seat ranges, in the list's order.
std::string listedColumnsInRange(const char* creator)
{
    return std::string("SELECT exams.exam_date, exams.start_time, exams.end_time, colleges.name, "
                       "exams.faculty_year, exams.program, exams.subject_name, exam_types.name, "
                       "exams.seating_mode, exams.student_count, exams.extra_seats, exams.academic_year") +
           creator +
           ", seat_allocations.hall_id, seat_allocations.start_seat, seat_allocations.end_seat, "
           "seat_allocations.pattern FROM exams "
           "LEFT OUTER JOIN colleges ON colleges.id = exams.college_id "
           "LEFT OUTER JOIN profiles ON profiles.id = exams.created_by "
           "LEFT OUTER JOIN exam_types ON exam_types.id = exams.exam_type_id "
           "LEFT OUTER JOIN seat_allocations ON seat_allocations.exam_id = exams.id "
           "WHERE exams.exam_date >= ? AND exams.exam_date < ? ORDER BY exams.exam_date, exams.start_time";
}

// The floor's statements, as the program's statements read them.
struct FloorReads {
    Bare hallsByPriority;
    Bare hallsByName;
    Bare heldSeats;
    Bare sections;
    Bare collegesByName;
    Bare profileById;
    Bare examTypeById;
    Bare examsInRange;
    Bare allocationsInRange;
    Bare overviewColumnsInRange;
    Bare managementColumnsInRange;
    Bare examById;
    Bare allocationsById;
    Bare insertExam;
    Bare insertAllocation;

    explicit FloorReads(sqlite3* db)
        : hallsByPriority(db, "SELECT id, name, total_seats, created_at, priority FROM halls ORDER BY priority, name"),
          hallsByName(db, "SELECT id, name, total_seats, created_at, priority FROM halls ORDER BY name"),
          heldSeats(db, "SELECT seat_allocations.* FROM exams JOIN seat_allocations "
                        "ON seat_allocations.exam_id = exams.id WHERE exams.exam_date >= ? AND exams.exam_date < ? "
                        "AND exams.start_time < ? AND exams.end_time > ?"),
          sections(db, "SELECT * FROM hall_sections ORDER BY display_order"),
          collegesByName(db, "SELECT id, substr(name, 1, 1001) AS name, created_at FROM colleges ORDER BY 2 ASC"),
          profileById(db, "SELECT * FROM profiles WHERE id = ?"),
          examTypeById(db, "SELECT * FROM exam_types WHERE id = ?"),
          examsInRange(db, "SELECT exams.*, exams.rowid FROM exams WHERE exams.exam_date >= ? AND exams.exam_date < ? "
                           "ORDER BY exams.exam_date"),
          allocationsInRange(db, "SELECT exams.rowid, seat_allocations.* FROM exams JOIN seat_allocations "
                                 "ON seat_allocations.exam_id = exams.id "
                                 "WHERE exams.exam_date >= ? AND exams.exam_date < ?"),
          overviewColumnsInRange(db, listedColumnsInRange("").c_str()),
          managementColumnsInRange(db, listedColumnsInRange(", profiles.full_name").c_str()),
          examById(db, "SELECT exams.*, exams.rowid FROM exams WHERE exams.id = ? ORDER BY exams.exam_date"),
          allocationsById(db, "SELECT exams.rowid, seat_allocations.* FROM exams JOIN seat_allocations "
                              "ON seat_allocations.exam_id = exams.id WHERE exams.id = ?"),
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
    // The colleges, and each creator and exam type of the centre by its id: what a list reads apart
    // of the exams it names, each once.
    void readNames()
    {
        collegesByName.drain();
        for (int i = 0; i < creatorCount; ++i) {
            profileById.bind(1, "user-" + std::to_string(i));
            profileById.drain();
        }
        for (int i = 0; i < examTypeCount; ++i) {
            examTypeById.bind(1, "type-" + std::to_string(i));
            examTypeById.drain();
        }
    }
    // An exam list: the period's exams with their allocations, their names and the hall names they
    // are shown with.
    void readExamList(const QDate& firstDay, const QDate& lastDay)
    {
        const StoredDaySeconds days = storedSecondsOfDays(firstDay, lastDay);
        readNames();
        for (Bare* statement : {&examsInRange, &allocationsInRange}) {
            statement->bind(1, days.from);
            statement->bind(2, days.until);
            statement->drain();
        }
        hallsByName.drain();
    }
    // One statement that reads exactly the columns a list page shows of the period's exams, each
    // exam joined to its ranges.
    static void readListedColumns(const Bare& statement, const DateRange& period)
    {
        const StoredDaySeconds days = storedSecondsOfDays(period.start, period.end);
        statement.bind(1, days.from);
        statement.bind(2, days.until);
        statement.drain();
    }
    // One exam: the colleges, its creator (the booking's, of no exam type) and the exam.
    void readExam(const std::string& id)
    {
        collegesByName.drain();
        profileById.bind(1, std::string("user-0"));
        profileById.drain();
        for (Bare* statement : {&examById, &allocationsById}) {
            statement->bind(1, id);
            statement->drain();
        }
        hallsByName.drain();
    }
};

FloorReads& floorReads()
{
    static FloorReads reads(Fixture::instance().bare);
    return reads;
}

template <class State, class Cubit> const State& stateOf(const Cubit& cubit)
{
    return std::get<State>(cubit.state());
}

// The booking form's holder, as the page makes it.
std::shared_ptr<ExamCubit> examCubit()
{
    static const std::shared_ptr<ExamCubit> cubit = Fixture::instance().services.get<ExamCubit>();
    return cubit;
}

void BM_SeatCheck(benchmark::State& state)
{
    const QDateTime day = checkedDay.startOfDay();
    interleaved(state, {{"seat check",
                         [&] {
                             examCubit()->checkSeatAvailability(day, QString::fromLatin1(slotStart),
                                                                QString::fromLatin1(slotEnd), SeatPattern::All, 150);
                             benchmark::DoNotOptimize(stateOf<SeatCountChecked>(*examCubit()).available);
                         }},
                        {"seat check floor", [] {
                             floorReads().hallsByPriority.drain();
                             floorReads().readHeldSeats(checkedDay);
                         }}});
}

void BM_FreeRanges(benchmark::State& state)
{
    const QDateTime day = checkedDay.startOfDay();
    interleaved(state, {{"free ranges",
                         [&] {
                             examCubit()->getDetailedSeatAvailability(day, QString::fromLatin1(slotStart),
                                                                      QString::fromLatin1(slotEnd), SeatPattern::Odd);
                             benchmark::DoNotOptimize(stateOf<HallAvailabilityLoaded>(*examCubit()).halls.size());
                         }},
                        {"free ranges floor", [] {
                             floorReads().hallsByName.drain();
                             floorReads().readHeldSeats(checkedDay);
                             floorReads().sections.drain();
                         }}});
}

User bookingOfficer()
{
    User user;
    user.id = u"user-0"_s;
    user.fullName = RequiredText(u"مسؤول الامتحانات"_s);
    user.email = Email(u"user0@depot"_s);
    user.role = UserRole::ExamOfficer;
    return user;
}

ScheduleExamParams benchBooking()
{
    ScheduleExamParams params;
    params.subjectName = u"فيزياء"_s;
    params.studentCount = 150;
    params.examDate = checkedDay.startOfDay();
    params.startTime = QString::fromLatin1(slotStart);
    params.endTime = QString::fromLatin1(slotEnd);
    params.collegeId = u"college-0"_s;
    params.studyGroup = u"الأولى"_s;
    params.user = bookingOfficer();
    return params;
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

// The exam the holder tells as booked. Within the same press it then checks the seats again, so
// its state has moved on by the time the call returns.
class BookedExam {
public:
    BookedExam()
        : m_telling(QObject::connect(examCubit().get(), &ExamCubit::stateChanged, [this] {
              if (const auto* booked = std::get_if<ExamScheduled>(&examCubit()->state()))
                  m_id = booked->exam.id;
          }))
    {
    }
    BookedExam(const BookedExam&) = delete;
    BookedExam& operator=(const BookedExam&) = delete;
    ~BookedExam() { QObject::disconnect(m_telling); }

    [[nodiscard]] const QString& id() const { return m_id; }

private:
    QString m_id;
    QMetaObject::Connection m_telling;
};

// The booking as the form sends it, in wall time with its commit: the use case's check of the
// free seats, then the engine's reads, the exam and its ranges written in one transaction, and the
// booked exam read back.
void BM_Booking(benchmark::State& state)
{
    Fixture& fixture = Fixture::instance();
    const ScheduleExamParams params = benchBooking();
    const BookedExam booked;
    examCubit()->scheduleExam(params);
    const std::vector<AllocationRow> chosen = allocationsOf(booked.id());
    const auto withdraw = [&fixture](const QString& id) {
        fixture.handle->db().examsDao().deleteExamWithAllocations(id);
    };
    withdraw(booked.id());

    std::string floorId;
    const auto floorBooking = [&] {
        FloorReads& floor = floorReads();
        const qint64 day = checkedDay.startOfDay().toSecsSinceEpoch();
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        floorId = generateUuidV4().toStdString();
        floor.hallsByPriority.drain();
        floor.readHeldSeats(checkedDay);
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
        floor.readExam(floorId);
    };
    interleaved(state,
                {{"booking", [&] { examCubit()->scheduleExam(params); }, [&] { withdraw(booked.id()); }},
                 {"booking floor", floorBooking, [&] { withdraw(QString::fromStdString(floorId)); }}},
                Clock::Wall);
}

// The day's schedule: one busy day's exams through its state holder.
void BM_DayList(benchmark::State& state)
{
    const std::shared_ptr<DailyExamsCubit> cubit = Fixture::instance().services.get<DailyExamsCubit>();
    const QDateTime day = checkedDay.startOfDay();
    interleaved(state, {{"day list",
                         [&] {
                             cubit->loadDay(day);
                             benchmark::DoNotOptimize(stateOf<DailyExamsLoaded>(*cubit).exams.size());
                         }},
                        {"day list floor", [] { floorReads().readExamList(checkedDay, checkedDay); }}});
}

// The exam management page's list (by day and start time) and the overview's periods, through the
// state holder both pages share, beside the program's statements run bare and beside one bare
// statement that reads only the columns the page shows.
void managementList(benchmark::State& state, const std::string& name, const DateRange& period,
                    const Bare& listedColumns)
{
    const std::shared_ptr<ExamManagementCubit> cubit = Fixture::instance().services.get<ExamManagementCubit>();
    const QDateTime first = period.start.startOfDay();
    const QDateTime last = period.end.startOfDay();
    interleaved(state, {{name,
                         [&] {
                             cubit->load(first, last);
                             benchmark::DoNotOptimize(stateOf<ExamManagementLoaded>(*cubit).allExams.size());
                         }},
                        {name + " floor", [&] { floorReads().readExamList(period.start, period.end); }},
                        {name + " statement", [&] { FloorReads::readListedColumns(listedColumns, period); }}});
}

void BM_ManagementList(benchmark::State& state)
{
    managementList(state, "90-day list", {listFirstDay, managementLastDay}, floorReads().managementColumnsInRange);
}

void BM_MonthOverview(benchmark::State& state)
{
    managementList(state, "month overview", thisMonth, floorReads().overviewColumnsInRange);
}

void BM_YearOverview(benchmark::State& state)
{
    const int year = QDate::currentDate().year();
    managementList(state, "year overview", {QDate(year, 1, 1), QDate(year, 12, 31)},
                   floorReads().overviewColumnsInRange);
}

BENCHMARK(BM_SeatCheck)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FreeRanges)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Booking)->Iterations(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DayList)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManagementList)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthOverview)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearOverview)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runHoldersBesideFloors<Fixture>(argc, argv,
                                           {{"seat check", "seat check floor"},
                                            {"free ranges", "free ranges floor"},
                                            {"booking", "booking floor"},
                                            {"day list", "day list floor"},
                                            {"90-day list", "90-day list floor"},
                                            {"month overview", "month overview floor"},
                                            {"year overview", "year overview floor"},
                                            {"90-day list", "90-day list statement"},
                                            {"month overview", "month overview statement"},
                                            {"year overview", "year overview statement"}});
}
