// The records pages' state holders, each beside its floor: the statements the holder sends,
// captured from the program and run bare on the same file, prepared once, every row stepped and
// every column read. A centre's 40 halls (with their sections and 300,000 seat ranges counted),
// 12 colleges (with their accounts and 100,000 exams counted) and 10 exam types. The holder and its
// floor run in turns within one loop.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "bench_database.h"
#include "captured_floor.h"
#include "centre_data.h"
#include "core/core_module.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "database/database_file.h"
#include "database/database_handle.h"
#include "database/database_module.h"
#include "features/accounts/accounts_module.h"
#include "features/admin/admin_module.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"
#include "features/records/exam_types/exam_types_module.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"
#include "features/records/halls/presentation/state/hall_management_cubit.h"
#include "holder_bench_main.h"
#include "interleaved.h"

using namespace Qt::StringLiterals;

namespace {

struct Fixture : BenchDatabase {
    Fixture() : BenchDatabase(Preferences::InFolder)
    {
        registerAccountsCoreServices(services);
        registerAdminModule(services);
        registerExamTypesModule(services);
        (void)services.get<DatabaseHandle>()->db().connection();
        bare = centre_data::openBare(file);
        centre_data::generateCentre(bare);
    }

    static Fixture& instance()
    {
        static Fixture fixture;
        return fixture;
    }
};

// The holder's load beside the statements it sent, run bare.
template <class Holder> void besideFloor(benchmark::State& state, const std::string& name, void (Holder::*load)())
{
    Fixture& fixture = Fixture::instance();
    const std::shared_ptr<Holder> holder = fixture.services.get<Holder>();
    const auto run = [&holder, load] { ((*holder).*load)(); };
    const CapturedFloor floor(fixture.services.get<DatabaseHandle>()->db(), fixture.bare, run);
    interleaved(state, {{name, run}, {name + " floor", [&floor] { floor.read(); }}});
}

void BM_Halls(benchmark::State& state)
{
    besideFloor(state, "40 halls", &HallManagementCubit::loadHalls);
}

void BM_Colleges(benchmark::State& state)
{
    besideFloor(state, "12 colleges", &CollegeManagementCubit::loadColleges);
}

void BM_ExamTypes(benchmark::State& state)
{
    besideFloor(state, "10 exam types", &ExamTypeCubit::refreshExamTypes);
}

BENCHMARK(BM_Halls)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Colleges)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExamTypes)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runHoldersBesideFloors<Fixture>(argc, argv,
                                           {{"40 halls", "40 halls floor"},
                                            {"12 colleges", "12 colleges floor"},
                                            {"10 exam types", "10 exam types floor"}});
}
