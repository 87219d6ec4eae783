// The users page's and the courses page's state holders, each beside its floor: the same
// statements as bare SQL on the same file, prepared once, every row stepped and every column read.
// The centre keeps 500 accounts (the main administrator among them) and 600 courses in each of its
// 12 colleges (`centre_data::generateCourses`). The program and its floor run in turns within one loop.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QTemporaryDir>

#include "bench_database.h"
#include "centre_data.h"
#include "core/account_settings.h"
#include "core/core_module.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "database/database_file.h"
#include "database/database_handle.h"
#include "database/database_module.h"
#include "features/accounts/accounts_module.h"
#include "features/accounts/data/local_auth_service.h"
#include "features/accounts/domain/login_use_case.h"
#include "features/accounts/presentation/state/users_cubit.h"
#include "features/admin/admin_module.h"
#include "features/records/colleges/colleges_module.h"
#include "features/records/courses/courses_module.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "holder_bench_main.h"
#include "interleaved.h"

using namespace Qt::StringLiterals;

using namespace centre_data;

namespace {

// The same password first becomes the initial administrator password and then signs in, so the
// holders load as the signed-in main administrator.
const QString adminPassword = u"Chief#Pass1"_s;

// The accounts beside the seeded main administrator: college representatives of every college
// and, every fifth one, an examinations officer.
void generateAccounts(sqlite3* db)
{
    // Six placeholders: id, email, full name, role, college id and creation time.
    Bare profile(db, "INSERT INTO profiles (id, email, password_hash, password_salt, full_name, role, college_id, "
                     "created_at) VALUES (?, ?, 'hash', 'salt', ?, ?, ?, ?)");
    // Four placeholders, with the role written in: id, email, full name and creation time.
    Bare officer(db, "INSERT INTO profiles (id, email, password_hash, password_salt, full_name, role, created_at) "
                     "VALUES (?, ?, 'hash', 'salt', ?, 'exam_officer', ?)");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The seeded main administrator is the last account. If accountCount is 500, this makes 499
    // rows: 100 officers (i = 0, 5, …, 495) and 399 representatives.
    for (quint32 i = 0; i < accountCount - 1; ++i) {
        const Bare& statement = i % 5 == 0 ? officer : profile;
        statement.bind(1, numbered("account-", i));
        statement.bind(2, numbered("account", i) + "@centre.example");
        statement.bind(3, numbered("عضو هيئة التدريس رقم ", i));
        // The officer statement has no role or college placeholder, so its creation time is the
        // fourth and not the sixth.
        if (i % 5 == 0) {
            statement.bind(4, now - i * 3600);
        } else {
            statement.bind(4, std::string("college_rep"));
            // The colleges are dealt out in turn: with 12 colleges, account 13 belongs to
            // college-1.
            statement.bind(5, numbered("college-", i % collegeCount));
            statement.bind(6, now - i * 3600);
        }
        statement.run();
    }
}

struct Fixture : BenchDatabase {
    Fixture() : BenchDatabase(Preferences::InFolder)
    {
        registerAccountsCoreServices(services);
        registerAuthModule(services);
        registerAdminModule(services);
        registerCoursesModule(services);
        registerCollegeLookupModule(services);
        bare = openBare(file);
        // The reference rows go in first, since accounts and courses name colleges by id. All rows
        // go in one transaction, and ANALYZE runs after COMMIT so the planner has statistics on
        // the full tables for both the holders and their floors.
        execute(bare, "BEGIN IMMEDIATE");
        generateReferenceRows(bare);
        generateAccounts(bare);
        generateCourses(bare);
        execute(bare, "COMMIT");
        execute(bare, "ANALYZE");
        (void)services.get<LocalAuthService>()->setInitialAdminPassword(adminPassword);
        (void)services.get<LoginUseCase>()->call({AccountSettings::adminLogin(), adminPassword});
    }

    static Fixture& instance()
    {
        // Built on the first call and shared by both benchmarks, so the data is generated once.
        static Fixture fixture;
        return fixture;
    }
};

void BM_Users(benchmark::State& state)
{
    const std::shared_ptr<UsersCubit> cubit = Fixture::instance().services.get<UsersCubit>();
    // The left outer join keeps the officers and the administrator, who have no college, so the
    // floor reads as many rows as the users list holds.
    const Bare users(Fixture::instance().bare,
                     "SELECT profiles.id, profiles.email, profiles.full_name, profiles.role, profiles.college_id, "
                     "profiles.created_at, colleges.name FROM profiles "
                     "LEFT OUTER JOIN colleges ON colleges.id = profiles.college_id");
    interleaved(state, {{"users (500 accounts)",
                         [&] {
                             cubit->loadUsers();
                             // std::get throws if the holder is not in its loaded state, so a
                             // failed load stops the run rather than being timed as a load.
                             benchmark::DoNotOptimize(std::get<UsersLoaded>(cubit->state()).users.size());
                         }},
                        {"users floor", [&] { users.drain(); }}});
}

// A college chosen on the courses page: its programs, then all its courses.
void BM_Courses(benchmark::State& state)
{
    const std::shared_ptr<CourseCubit> cubit = Fixture::instance().services.get<CourseCubit>();
    const QString collegeId = u"college-3"_s;
    const Bare programs(Fixture::instance().bare, "SELECT DISTINCT program_name FROM courses WHERE college_id = ?");
    const Bare courses(Fixture::instance().bare,
                       "SELECT id, course_code, name, level_name, college_id, program_name FROM courses "
                       "WHERE college_id = ? ORDER BY program_name ASC, level_name ASC, name ASC");
    interleaved(state, {{"courses (600 of a college)",
                         [&] {
                             // Reset first, so that each iteration starts from the same state
                             // before loading.
                             cubit->reset();
                             cubit->loadPrograms(collegeId);
                             cubit->loadCoursesFlexible({collegeId});
                             benchmark::DoNotOptimize(cubit->courses().size());
                         }},
                        {"courses floor", [&] {
                             // Both statements are rebound to the college each time, as the holder
                             // passes it to each load.
                             for (const Bare* statement : {&programs, &courses}) {
                                 statement->bind(1, collegeId.toStdString());
                                 statement->drain();
                             }
                         }}});
}

BENCHMARK(BM_Users)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Courses)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Each pair names a holder's label and its floor's label, and these must match the names given
    // to interleaved.
    return runHoldersBesideFloors<Fixture>(
        argc, argv, {{"users (500 accounts)", "users floor"}, {"courses (600 of a college)", "courses floor"}});
}
