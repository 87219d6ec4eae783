// What a very long text read from outside costs the window: each page opened, through the event
// loop to the settled window (offscreen), over a centre whose first college is named with five
// million characters and whose branding names hold ten million characters each, beside the same
// page over the same centre with ordinary names: the courses, users and branding pages, the
// overview and the exam management (each made, which loads its period), the booking page's day
// list, and every report through its page; then every print of those pages, its button clicked
// and its page written (no browser is started). Both centres hold the same five years of exams, a
// twelfth of them of the first college. The two sides run interleaved; their ratio is what the
// long texts add, and its time above the ordinary side must stay under 100 ms.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/startup/composition_root.h"
#include "app/widgets/form/form_field.h"
#include "centre_data.h"
#include "core/export/branding_service.h"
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
#include "features/maintenance/presentation/state/branding_page_cubit.h"
#include "features/maintenance/presentation/state/silent_update_check_cubit.h"
#include "features/maintenance/presentation/views/branding_page.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "features/records/courses/presentation/views/courses_page.h"
#include "features/reports/presentation/state/reports_cubit.h"
#include "features/reports/presentation/views/college_distribution_report_page.h"
#include "features/reports/presentation/views/daily_hall_occupancy_report_page.h"
#include "features/reports/presentation/views/e_exam_statistics_report_page.h"
#include "features/reports/presentation/views/hall_usage_analytics_report_page.h"
#include "features/reports/presentation/views/report_page_frame.h"
#include "features/reports/presentation/views/student_movement_report_page.h"
#include "interleaved.h"
#include "main_administrator.h"
#include "platform/application_exit.h"
#include "platform/external_launcher.h"
#include "platform/gui/desktop_file_picker.h"
#include "platform/gui/image_logo_reader.h"
#include "platform/process_installer_starter.h"
#include "program_look.h"
#include "settled_window.h"
#include "staying_navigator.h"

using namespace Qt::StringLiterals;

namespace {

// The past year, and a month and a day of it: the reports' periods.
const QDate yearFirstDay = QDate::currentDate().addDays(-365);
const QDate yearLastDay = QDate::currentDate().addDays(-1);
const QDate monthLastDay = yearFirstDay.addDays(30);
// A busy day of the coming months, as the booking page lists it.
const QDate listedDay = QDate::currentDate().addDays(100);

// One centre's services over its own database and preferences, its main administrator signed in.
struct Centre {
    ServiceLocator services;
    std::shared_ptr<AuthCubit> auth;

    Centre(const QString& folder, const QString& collegeName, const QString& brandingName)
    {
        const QString file = folder + u"/centre.db"_s;
        auto preferences = std::make_shared<PreferencesStore>(folder + u"/preferences.ini"_s);
        for (QLatin1StringView key :
             {BrandingService::mainOrgNameKey, BrandingService::deptNameKey, BrandingService::deptNameEnKey})
            preferences->setString(key, brandingName);
        configureDependencies(services, preferences, openConnection(file));
        // What the overview's update check is built with, as at the program's start.
        services.registerInstance<ProcessExit>(std::make_shared<ApplicationExit>());
        services.registerInstance<InstallerStarter>(std::make_shared<ProcessInstallerStarter>());
        // The program makes and seeds its file before the centre's rows go in.
        (void)services.get<DatabaseHandle>()->db().customSelect(u"SELECT 1"_s);
        sqlite3* bare = centre_data::openBare(file);
        centre_data::generateCentreWithCoursesAndAccounts(bare);
        sqlite3_close(bare);
        services.get<DatabaseHandle>()->db().customStatement(u"UPDATE colleges SET name = ? WHERE id = 'college-0'"_s,
                                                             {collegeName});
        services.get<BrandingService>()->load();
        auth = services.get<AuthCubit>();
        signInAsMainAdministrator(*auth);
    }

    [[nodiscard]] const User& user() const { return std::get<Authenticated>(auth->state()).user; }

    // A print reaches the branding through the program's locator: this centre's, for its turn.
    void printsWithItsBranding() { locator().registerInstance<BrandingService>(services.get<BrandingService>()); }
};

// A print's page is written, and handed to nothing: no browser starts.
class UnopenedLauncher : public ExternalLauncher {
public:
    [[nodiscard]] bool canOpen(const QUrl&) const override { return true; }
    bool open(const QUrl&) override { return true; }
};

struct Fixture {
    QTemporaryDir ordinaryFolder;
    QTemporaryDir longFolder;
    Centre ordinary{ordinaryFolder.path(), u"كلية الهندسة"_s, u"جامعة المستقبل"_s};
    Centre longTexts{longFolder.path(), QString(5'000'000, u'م'), QString(10'000'000, u'ج')};
    StayingNavigator navigator;

    Fixture() { locator().registerInstance<ExternalLauncher>(std::make_shared<UnopenedLauncher>()); }

    static Fixture& instance()
    {
        static Fixture fixture;
        return fixture;
    }
};

// The page made, shown at the window's size, run to the settled window, then closed, as opening it
// from the menu.
template <class MakePage> std::function<void()> opened(MakePage makePage)
{
    return [makePage] {
        std::unique_ptr<QWidget> page;
        runToSettledWindow([&page] { return page.get(); },
                           [&] {
                               page = makePage();
                               page->resize(1280, 800);
                               page->show();
                           },
                           u"a page opened"_s);
    };
}

void compare(benchmark::State& state, const std::string& name, const std::function<void()>& ordinary,
             const std::function<void()>& withLongTexts)
{
    interleaved(state, {{name + " long", withLongTexts}, {name + " ordinary", ordinary}});
}

// The same operation over each centre.
void compare(benchmark::State& state, const std::string& name, const std::function<std::function<void()>(Centre&)>& on)
{
    compare(state, name, on(Fixture::instance().ordinary), on(Fixture::instance().longTexts));
}

void BM_CoursesPage(benchmark::State& state)
{
    compare(state, "courses page", [](Centre& centre) {
        return opened([&centre] {
            return std::make_unique<CoursesPage>(Fixture::instance().navigator, centre.services.get<CourseCubit>(),
                                                 std::make_shared<DesktopFilePicker>());
        });
    });
}

void BM_UsersPage(benchmark::State& state)
{
    compare(state, "users page", [](Centre& centre) {
        return opened([&centre] {
            return std::make_unique<UsersPage>(Fixture::instance().navigator,
                                               UsersPage::Holders{*centre.auth, centre.services.get<UsersCubit>(),
                                                                  centre.services.get<CollegeManagementCubit>()});
        });
    });
}

void BM_BrandingPage(benchmark::State& state)
{
    compare(state, "branding page", [](Centre& centre) {
        return opened([&centre] {
            return std::make_unique<BrandingPage>(
                Fixture::instance().navigator,
                std::make_shared<BrandingPageCubit>(centre.services.get<BrandingService>(),
                                                    std::make_shared<ImageLogoReader>()),
                std::make_shared<DesktopFilePicker>());
        });
    });
}

std::unique_ptr<QWidget> overviewOf(Centre& centre)
{
    return std::make_unique<OverviewPage>(*centre.auth, centre.services.get<ExamManagementCubit>(),
                                          centre.services.get<SilentUpdateCheckCubit>());
}

std::unique_ptr<QWidget> examManagementOf(Centre& centre)
{
    return std::make_unique<ExamManagementPage>(*centre.auth, centre.services.get<ExamManagementCubit>());
}

void BM_Overview(benchmark::State& state)
{
    compare(state, "overview", [](Centre& centre) { return opened([&centre] { return overviewOf(centre); }); });
}

void BM_ExamManagement(benchmark::State& state)
{
    compare(state, "exam management",
            [](Centre& centre) { return opened([&centre] { return examManagementOf(centre); }); });
}

// A page kept shown, with what it holds.
struct ShownPage {
    std::shared_ptr<QObject> holder;
    std::unique_ptr<QWidget> page;
};

std::shared_ptr<ShownPage> shown(ShownPage made)
{
    auto kept = std::make_shared<ShownPage>(std::move(made));
    kept->page->resize(1280, 800);
    kept->page->show();
    runToSettledWindow(
        *kept->page, [] {}, u"a page shown"_s);
    return kept;
}

// The day's list under the booking form, as a chosen date loads it.
void BM_BookingDayList(benchmark::State& state)
{
    compare(state, "booking day list", [](Centre& centre) {
        auto holder = centre.services.get<DailyExamsCubit>();
        auto panel = shown({holder, std::make_unique<DailyExamsPanel>(*holder, *centre.auth)});
        return std::function<void()>([panel, holder = holder.get()] {
            runToSettledWindow(
                *panel->page, [holder] { holder->loadDay(listedDay.startOfDay()); }, u"the day list"_s);
        });
    });
}

using LoadReport = void (*)(ReportsCubit&, const User&);

// A report's page at the window's size, searched once as the user does before a page shows its
// results, with its report loaded.
std::shared_ptr<ShownPage> reportPage(Centre& centre, std::unique_ptr<QWidget> (*make)(ReportsCubit&, Centre&),
                                      LoadReport load)
{
    auto reports = centre.services.get<ReportsCubit>();
    auto made = shown({reports, make(*reports, centre)});
    made->page->findChild<ReportPageFrame*>()->markSearched();
    runToSettledWindow(
        *made->page, [&] { load(*reports, centre.user()); }, u"a report"_s);
    return made;
}

struct ReportCase {
    const char* name;
    std::unique_ptr<QWidget> (*make)(ReportsCubit&, Centre&);
    LoadReport load;
    const char* printButton;
};

template <class Page> std::unique_ptr<QWidget> made(ReportsCubit& reports, Centre& centre)
{
    return std::make_unique<Page>(reports, *centre.auth);
}

const ReportCase reportCases[] = {
    {"movement report", &made<StudentMovementReportPage>,
     [](ReportsCubit& reports, const User& user) { reports.loadStudentMovement(user, yearFirstDay, monthLastDay); },
     "printMovementButton"},
    {"distribution report", &made<CollegeDistributionReportPage>,
     [](ReportsCubit& reports, const User& user) { reports.loadCollegeDistribution(user, yearFirstDay, yearLastDay); },
     "printButton"},
    {"analytics report", &made<HallUsageAnalyticsReportPage>,
     [](ReportsCubit& reports, const User& user) { reports.loadHallAnalytics(user, yearFirstDay, yearLastDay); },
     "printButton"},
    {"e-exam report", &made<EExamStatisticsReportPage>,
     [](ReportsCubit& reports, const User& user) { reports.loadEExamStats(user, yearFirstDay, yearLastDay); },
     "printButton"},
    {"occupancy report", &made<DailyHallOccupancyReportPage>,
     [](ReportsCubit& reports, const User& user) { reports.loadDailyHallUtilization(user, yearLastDay); },
     "printButton"},
};

// The report loaded through its page to the settled window.
void reportBenchmark(benchmark::State& state, const ReportCase& report)
{
    compare(state, report.name, [&report](Centre& centre) {
        auto page = reportPage(centre, report.make, report.load);
        return std::function<void()>([page, &report, &centre] {
            auto& reports = static_cast<ReportsCubit&>(*page->holder);
            runToSettledWindow(
                *page->page, [&] { report.load(reports, centre.user()); }, QString::fromLatin1(report.name));
        });
    });
}

// The overview's print asks for the period's name first; it is typed and the dialog accepted.
void namePeriodIfAsked(const QWidget& page)
{
    if (auto* dialog = page.findChild<QDialog*>(u"periodNameDialog"_s)) {
        dialog->setObjectName({}); // answered: the next print opens its own
        dialog->findChild<FormField*>(u"periodNameField"_s)->setText(u"امتحانات نهاية العام"_s);
        dialog->accept();
    }
}

// A print: the shown page's button clicked, its page written.
std::function<void()> print(Centre& centre, const std::shared_ptr<ShownPage>& page, const char* button)
{
    auto* clicked = page->page->findChild<QPushButton*>(QString::fromLatin1(button));
    if (!clicked) {
        std::fprintf(stderr, "no %s on the page\n", button);
        std::abort();
    }
    return [&centre, page, clicked] {
        centre.printsWithItsBranding();
        clicked->click();
        namePeriodIfAsked(*page->page);
    };
}

void reportPrintBenchmark(benchmark::State& state, const ReportCase& report)
{
    compare(state, report.name + std::string(" print"), [&report](Centre& centre) {
        return print(centre, reportPage(centre, report.make, report.load), report.printButton);
    });
}

// The list pages' prints: the page opened, its period loaded, then its print.
void listPrintBenchmark(benchmark::State& state, const std::string& name, std::unique_ptr<QWidget> (*make)(Centre&))
{
    compare(state, name + " print", [make](Centre& centre) {
        auto page = std::make_shared<ShownPage>(ShownPage{{}, make(centre)});
        page->page->resize(1280, 800);
        runToSettledWindow(
            *page->page, [&] { page->page->show(); }, QString());
        return print(centre, page, "printButton");
    });
}

// What the long texts add to each operation, the difference of the two sides' medians, beside the
// 100 ms that no step may take for them.
void printAdded(const std::vector<Ratio>& ratios, Turns& turns)
{
    constexpr double boundMicros = 100'000;
    std::printf("\n%-34s %12s %12s %12s\n", "operation", "long (us)", "added (us)", "bound (us)");
    for (const Ratio& ratio : ratios) {
        if (turns[ratio.name].empty())
            continue; // not run (left out by a filter)
        const double longTexts = median(turns[ratio.name]);
        const double added = longTexts - median(turns[ratio.floor]);
        std::printf("%-34s %12.1f %12.1f %12.1f %s\n", ratio.name, longTexts, added, boundMicros,
                    added <= boundMicros ? "within" : "OVER");
    }
}

void registerBenchmarks()
{
    for (const ReportCase& report : reportCases) {
        benchmark::RegisterBenchmark(report.name,
                                     [&report](benchmark::State& state) { reportBenchmark(state, report); })
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((report.name + std::string(" print")).c_str(),
                                     [&report](benchmark::State& state) { reportPrintBenchmark(state, report); })
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("overview print",
                                 [](benchmark::State& state) { listPrintBenchmark(state, "overview", &overviewOf); })
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        "exam management print",
        [](benchmark::State& state) { listPrintBenchmark(state, "exam management", &examManagementOf); })
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_CoursesPage)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UsersPage)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrandingPage)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Overview)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExamManagement)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookingDayList)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    registerBenchmarks();
    return runPageBenchmarks<Fixture>(argc, argv, [] {
        std::vector<std::string> names{"courses page",   "users page",           "branding page",
                                       "overview",       "exam management",      "booking day list",
                                       "overview print", "exam management print"};
        for (const ReportCase& report : reportCases) {
            names.emplace_back(report.name);
            names.push_back(report.name + std::string(" print"));
        }
        std::vector<std::string> sides;
        for (const std::string& name : names) {
            sides.push_back(name + " long");
            sides.push_back(name + " ordinary");
        }
        std::vector<Ratio> ratios;
        for (size_t i = 0; i < sides.size(); i += 2)
            ratios.push_back({sides[i].c_str(), sides[i + 1].c_str()});
        std::printf("\nthread processor time:");
        printRatios(ratios);
        printAdded(ratios, turnMicros());
        std::printf("\nwall clock:");
        printRatios(ratios, wallTurnMicros());
        printAdded(ratios, wallTurnMicros());
    });
}
