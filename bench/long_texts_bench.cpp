// What a very long text read from outside costs the window: each page opened (made, filled and
// painted offscreen) over a centre whose first college is named with five million characters, or
// with preferences whose branding names hold ten million characters each, beside the same page over
// the same centre with ordinary names. The two run interleaved; their ratio is what the long text
// adds, and its time above the ordinary page must stay under 100 ms.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/startup/composition_root.h"
#include "centre_data.h"
#include "core/export/branding_service.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "database/database_file.h"
#include "database/database_handle.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/accounts/presentation/state/users_cubit.h"
#include "features/accounts/presentation/views/users_page.h"
#include "features/maintenance/presentation/state/branding_page_cubit.h"
#include "features/maintenance/presentation/views/branding_page.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "features/records/courses/presentation/views/courses_page.h"
#include "interleaved.h"
#include "main_administrator.h"
#include "platform/gui/desktop_file_picker.h"
#include "platform/gui/image_logo_reader.h"
#include "program_look.h"
#include "staying_navigator.h"

using namespace Qt::StringLiterals;

namespace {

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
        // The program makes and seeds its file before the centre's rows go in.
        (void)services.get<DatabaseHandle>()->db().customSelect(u"SELECT 1"_s);
        sqlite3* bare = centre_data::openBare(file);
        centre_data::execute(bare, "BEGIN IMMEDIATE");
        centre_data::generateReferenceRows(bare);
        centre_data::generateCourses(bare);
        centre_data::execute(bare, "COMMIT");
        centre_data::generateAccounts(bare, centre_data::accountCount);
        sqlite3_close(bare);
        services.get<DatabaseHandle>()->db().customStatement(u"UPDATE colleges SET name = ? WHERE id = 'college-0'"_s,
                                                             {collegeName});
        services.get<BrandingService>()->load();
        auth = services.get<AuthCubit>();
        signInAsMainAdministrator(*auth);
    }
};

struct Fixture {
    QTemporaryDir ordinaryFolder;
    QTemporaryDir longFolder;
    Centre ordinary{ordinaryFolder.path(), u"كلية الهندسة"_s, u"جامعة المستقبل"_s};
    Centre longTexts{longFolder.path(), QString(5'000'000, u'م'), QString(10'000'000, u'ج')};
    StayingNavigator navigator;

    static Fixture& instance()
    {
        static Fixture fixture;
        return fixture;
    }
};

// The page made, shown at the window's size, painted, then closed, as opening it from the menu.
template <class MakePage> std::function<void()> opened(MakePage makePage)
{
    return [makePage] {
        std::unique_ptr<QWidget> page = makePage();
        page->resize(1280, 800);
        page->show();
        benchmark::DoNotOptimize(page->grab());
    };
}

void compare(benchmark::State& state, const std::string& name, const std::function<void()>& ordinary,
             const std::function<void()>& withLongTexts)
{
    interleaved(state, {{name + " long", withLongTexts}, {name + " ordinary", ordinary}});
}

void BM_CoursesPage(benchmark::State& state)
{
    const auto page = [](Centre& centre) {
        return opened([&centre] {
            return std::make_unique<CoursesPage>(Fixture::instance().navigator, centre.services.get<CourseCubit>(),
                                                 std::make_shared<DesktopFilePicker>());
        });
    };
    compare(state, "courses page", page(Fixture::instance().ordinary), page(Fixture::instance().longTexts));
}

void BM_UsersPage(benchmark::State& state)
{
    const auto page = [](Centre& centre) {
        return opened([&centre] {
            return std::make_unique<UsersPage>(Fixture::instance().navigator,
                                               UsersPage::Holders{*centre.auth, centre.services.get<UsersCubit>(),
                                                                  centre.services.get<CollegeManagementCubit>()});
        });
    };
    compare(state, "users page", page(Fixture::instance().ordinary), page(Fixture::instance().longTexts));
}

void BM_BrandingPage(benchmark::State& state)
{
    const auto page = [](Centre& centre) {
        return opened([&centre] {
            return std::make_unique<BrandingPage>(
                Fixture::instance().navigator,
                std::make_shared<BrandingPageCubit>(centre.services.get<BrandingService>(),
                                                    std::make_shared<ImageLogoReader>()),
                std::make_shared<DesktopFilePicker>());
        });
    };
    compare(state, "branding page", page(Fixture::instance().ordinary), page(Fixture::instance().longTexts));
}

BENCHMARK(BM_CoursesPage)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UsersPage)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrandingPage)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runPageBenchmarks<Fixture>(argc, argv, [] {
        printRatios({{"courses page long", "courses page ordinary"},
                     {"users page long", "users page ordinary"},
                     {"branding page long", "branding page ordinary"}});
    });
}
