// What a user waits for on the list pages: each page's state holder alone beside the same holder
// with its page filled, through the event loop to the settled window (offscreen), on a centre's five years of exams,
// 500 accounts and 600 courses a college (one of them, in another benchmark, with a stored name of
// five million characters). The holder and the page run interleaved in one loop. The page must stay
// within twice its floor, the read statements of its load run bare, plus one frame.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QTemporaryDir>

#include "app/startup/composition_root.h"
#include "captured_floor.h"
#include "centre_data.h"
#include "core/date_range.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "database/database_file.h"
#include "database/database_handle.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/accounts/presentation/state/users_cubit.h"
#include "features/accounts/presentation/views/users_page.h"
#include "features/exams/presentation/state/daily_exams_cubit.h"
#include "features/exams/presentation/state/exam_management_cubit.h"
#include "features/exams/presentation/views/daily_exams_panel.h"
#include "features/exams/presentation/views/exam_management_page.h"
#include "features/exams/presentation/views/overview_page.h"
#include "features/maintenance/presentation/state/silent_update_check_cubit.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"
#include "features/records/colleges/presentation/views/college_management_page.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "features/records/courses/presentation/views/courses_page.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"
#include "features/records/exam_types/presentation/views/exam_types_page.h"
#include "features/records/halls/presentation/state/hall_management_cubit.h"
#include "features/records/halls/presentation/state/hall_sections_cubit.h"
#include "features/records/halls/presentation/views/hall_management_page.h"
#include "interleaved.h"
#include "main_administrator.h"
#include "platform/application_exit.h"
#include "platform/gui/desktop_file_picker.h"
#include "platform/process_installer_starter.h"
#include "program_look.h"
#include "settled_window.h"
#include "staying_navigator.h"

using namespace Qt::StringLiterals;

namespace {

// The longest period the exam management page lists.
constexpr int managementDays = 90;

// The program's wiring over a generated centre, its main administrator signed in; made once.
struct Fixture {
    QTemporaryDir folder;
    std::shared_ptr<AuthCubit> auth;
    StayingNavigator navigator;
    sqlite3* bare = nullptr; // the floors' connection

    Fixture()
    {
        const QString file = folder.filePath(u"bench.db"_s);
        configureDependencies(locator(), std::make_shared<PreferencesStore>(folder.filePath(u"preferences.ini"_s)),
                              openConnection(file));
        locator().registerInstance<ProcessExit>(std::make_shared<ApplicationExit>());
        locator().registerInstance<InstallerStarter>(std::make_shared<ProcessInstallerStarter>());
        bare = centre_data::openBare(file);
        centre_data::generateCentreWithCoursesAndAccounts(bare);
        auth = locator().get<AuthCubit>();
        signInAsMainAdministrator(*auth);
    }
    ~Fixture() { sqlite3_close(bare); }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    static Fixture& instance()
    {
        static Fixture fixture;
        return fixture;
    }
};

// A page as the window shows it, at 1280x800.
template <class Page> std::unique_ptr<Page> shown(std::unique_ptr<Page> page)
{
    page->resize(1280, 800);
    page->show();
    QApplication::processEvents();
    return page;
}

// The program's connection, whose read statements make the floors.
sqlite3* programConnection()
{
    return locator().get<DatabaseHandle>()->db().connection().raw();
}

// The holder's load alone, the load of the page's own holder with the page filled and painted, and
// the read statements of one such load run bare.
// A refresh may bring the list already shown, which leaves the screen as it was: it is then timed
// to the idle event loop rather than to a frame.
enum class Load { Repaints, MayLeaveTheScreen };

void holderBesidePage(benchmark::State& state, const std::string& name, const std::function<void()>& holderAlone,
                      const std::function<void()>& pageLoad, QWidget& page, Load kind = Load::Repaints)
{
    const auto paintedLoad = [&] {
        if (kind == Load::Repaints)
            runToSettledWindow(page, pageLoad, QString::fromStdString(name));
        else
            runToIdleWindow(pageLoad);
    };
    const TracedFloor floor(programConnection(), Fixture::instance().bare, paintedLoad);
    interleaved(state, {{name + " holder", holderAlone}, {name + " page", paintedLoad}, {name + " floor", [&] {
                                                                                             floor.read();
                                                                                         }}});
}

// The holder alone and the page's holder each list, in turns, a period and the one after it, as a
// user moving between periods does, so that every load brings the page a new list.
void examListBenchmark(benchmark::State& state, const std::string& name, const DateRange& period, QWidget& page,
                       ExamManagementCubit& pageHolder)
{
    const qint64 days = period.start.daysTo(period.end) + 1;
    const DateRange periods[] = {period, {period.start.addDays(days), period.end.addDays(days)}};
    const auto loader = [periods](ExamManagementCubit& holder) {
        return [&holder, periods, turn = 0]() mutable {
            const DateRange& shown = periods[turn++ % 2];
            holder.load(shown.start.startOfDay(), shown.end.startOfDay());
        };
    };
    const std::shared_ptr<ExamManagementCubit> alone = locator().get<ExamManagementCubit>();
    holderBesidePage(state, name, loader(*alone), loader(pageHolder), page);
}

void BM_ManagementList(benchmark::State& state)
{
    Fixture& fixture = Fixture::instance();
    const auto holder = locator().get<ExamManagementCubit>();
    auto page = shown(std::make_unique<ExamManagementPage>(*fixture.auth, holder));
    const QDate first = QDate::currentDate().addDays(30);
    examListBenchmark(state, "90-day list", {first, first.addDays(managementDays)}, *page, *holder);
}

void BM_MonthOverview(benchmark::State& state)
{
    Fixture& fixture = Fixture::instance();
    const auto holder = locator().get<ExamManagementCubit>();
    auto page = shown(std::make_unique<OverviewPage>(*fixture.auth, holder, locator().get<SilentUpdateCheckCubit>()));
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    examListBenchmark(state, "month overview", {first, first.addMonths(1).addDays(-1)}, *page, *holder);
}

// The overview's longest period in use: this calendar year, about 20,000 exams, then the next one.
void BM_YearOverview(benchmark::State& state)
{
    Fixture& fixture = Fixture::instance();
    const auto holder = locator().get<ExamManagementCubit>();
    auto page = shown(std::make_unique<OverviewPage>(*fixture.auth, holder, locator().get<SilentUpdateCheckCubit>()));
    const int year = QDate::currentDate().year();
    examListBenchmark(state, "year overview", {QDate(year, 1, 1), QDate(year, 12, 31)}, *page, *holder);
}

// The users page as the menu opens it: made with fresh holders, which load the accounts and the
// colleges, then painted; beside the same two holders' loads alone.
void BM_UsersPage(benchmark::State& state)
{
    Fixture& fixture = Fixture::instance();
    std::unique_ptr<UsersPage> page;
    const auto users = locator().get<UsersCubit>();
    const auto colleges = locator().get<CollegeManagementCubit>();
    const auto madeAndPainted = [&] {
        runToSettledWindow([&page] { return page.get(); },
                           [&] {
                               page = std::make_unique<UsersPage>(
                                   fixture.navigator, UsersPage::Holders{*fixture.auth, locator().get<UsersCubit>(),
                                                                         locator().get<CollegeManagementCubit>()});
                               page->resize(1280, 800);
                               page->show();
                           },
                           u"the users page"_s);
    };
    const TracedFloor floor(programConnection(), fixture.bare, madeAndPainted);
    page.reset();
    interleaved(state, {{"500 users holder",
                         [&] {
                             users->loadUsers();
                             colleges->loadColleges();
                         }},
                        {"500 users page", madeAndPainted, [&] { page.reset(); }},
                        {"500 users floor", [&] { floor.read(); }}});
}

// Each call runs the next of the loads in turn, so that every load brings the page a new list.
std::function<void()> inTurns(std::vector<std::function<void()>> loads)
{
    return [loads = std::move(loads), turn = size_t(0)]() mutable { loads[turn++ % loads.size()](); };
}

// The day's schedule under the booking form: two busy days of the coming months in turns.
void BM_DaySchedule(benchmark::State& state)
{
    Fixture& fixture = Fixture::instance();
    const auto holder = locator().get<DailyExamsCubit>();
    auto panel = shown(std::make_unique<DailyExamsPanel>(*holder, *fixture.auth));
    const auto days = [](DailyExamsCubit& cubit) {
        const QDate first = QDate::currentDate().addDays(100);
        return inTurns({[&cubit, first] { cubit.loadDay(first.startOfDay()); },
                        [&cubit, first] { cubit.loadDay(first.addDays(1).startOfDay()); }});
    };
    const auto alone = locator().get<DailyExamsCubit>();
    holderBesidePage(state, "day schedule", days(*alone), days(*holder), *panel);
}

// A college chosen on the courses page, as the user chooses it, and another one after it; the
// holder alone loads the same two colleges' programs and courses.
void coursesPageBenchmark(benchmark::State& state, const std::string& name, int first, int second)
{
    Fixture& fixture = Fixture::instance();
    auto page = shown(std::make_unique<CoursesPage>(fixture.navigator, locator().get<CourseCubit>(),
                                                    std::make_shared<DesktopFilePicker>()));
    auto* colleges = page->findChild<QComboBox*>(u"collegeFilter"_s);
    const auto choose = [colleges](int college) {
        return [colleges, college] {
            const int index = colleges->findText(u"كلية %1"_s.arg(college));
            colleges->setCurrentIndex(index);
            emit colleges->activated(index);
        };
    };
    const auto alone = locator().get<CourseCubit>();
    const auto load = [&alone](int college) {
        return [&alone, id = u"college-%1"_s.arg(college)] {
            alone->reset();
            alone->loadPrograms(id);
            alone->loadCoursesFlexible({id});
        };
    };
    holderBesidePage(state, name, inTurns({load(first), load(second)}), inTurns({choose(first), choose(second)}),
                     *page);
}

void BM_CoursesPage(benchmark::State& state)
{
    coursesPageBenchmark(state, "600 courses", 3, 4);
}

// The same with one stored course name of five million characters in the first college's list.
void BM_CoursesPageWithAHugeName(benchmark::State& state)
{
    static const bool added = [] {
        locator().get<DatabaseHandle>()->db().customStatement(
            u"INSERT INTO courses (id, course_code, name, level_name, college_id, program_name) "
            u"VALUES ('course-huge', 'HUGE 1', ?, 'المستوى 0', 'college-5', 'برنامج 0')"_s,
            {QString(5'000'000, u'م')});
        return true;
    }();
    (void)added;
    coursesPageBenchmark(state, "5M-character name", 5, 6);
}

// A records page's refresh: the page's own holder loads its list and the page shows it painted,
// beside another holder of the same kind loading alone.
template <class Holder>
void recordsPage(benchmark::State& state, const std::string& name, QWidget& page, Holder& pageHolder,
                 void (Holder::*load)())
{
    const std::shared_ptr<Holder> alone = locator().get<Holder>();
    holderBesidePage(
        state, name, [alone, load] { ((*alone).*load)(); }, [&pageHolder, load] { (pageHolder.*load)(); }, page,
        Load::MayLeaveTheScreen);
}

void BM_HallsPage(benchmark::State& state)
{
    Fixture& fixture = Fixture::instance();
    const auto holder = locator().get<HallManagementCubit>();
    auto page = shown(std::make_unique<HallManagementPage>(fixture.navigator, holder,
                                                           [] { return locator().get<HallSectionsCubit>(); }));
    recordsPage(state, "40 halls", *page, *holder, &HallManagementCubit::loadHalls);
}

void BM_CollegesPage(benchmark::State& state)
{
    Fixture& fixture = Fixture::instance();
    const auto holder = locator().get<CollegeManagementCubit>();
    auto page = shown(std::make_unique<CollegeManagementPage>(fixture.navigator, holder));
    recordsPage(state, "12 colleges", *page, *holder, &CollegeManagementCubit::loadColleges);
}

void BM_ExamTypesPage(benchmark::State& state)
{
    Fixture& fixture = Fixture::instance();
    const auto holder = locator().get<ExamTypeCubit>();
    auto page = shown(std::make_unique<ExamTypesPage>(fixture.navigator, holder));
    recordsPage(state, "10 exam types", *page, *holder, &ExamTypeCubit::refreshExamTypes);
}

BENCHMARK(BM_DaySchedule)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoursesPage)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoursesPageWithAHugeName)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallsPage)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollegesPage)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExamTypesPage)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagementList)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthOverview)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearOverview)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UsersPage)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runPageBenchmarks<Fixture>(argc, argv, [] {
        const char* const names[] = {"90-day list",  "month overview", "year overview",     "500 users",
                                     "day schedule", "600 courses",    "5M-character name", "40 halls",
                                     "12 colleges",  "10 exam types"};
        std::vector<std::string> texts;
        for (const char* name : names) {
            for (const char* side : {" page", " holder", " floor"})
                texts.push_back(name + std::string(side));
        }
        std::vector<Ratio> besideHolders;
        std::vector<Ratio> besideFloors;
        for (size_t i = 0; i < texts.size(); i += 3) {
            besideHolders.push_back({texts[i].c_str(), texts[i + 1].c_str()});
            besideFloors.push_back({texts[i].c_str(), texts[i + 2].c_str()});
        }
        std::vector<Ratio> ratios = besideHolders;
        ratios.insert(ratios.end(), besideFloors.begin(), besideFloors.end());
        printOnBothClocks(ratios, besideFloors);
    });
}
