/*
 * Fills the global locator with the app's services group by group, starting with the core services
 * that later builders ask for. Services needed at start-up (preferences, the database, the
 * restored session, branding) are built and registered at once. The rest are registered as
 * builders that resolve their own dependencies through get when they run. The helper templates
 * cover a class built from one registered dependency, registered under itself or under an
 * interface. Because builders resolve only when run, each module can list consumers before the
 * services they consume.
 */
#include "core/dependency_injection.h"

#include "core/export/branding_service.h"
#include "core/identifiers.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "database/database.h"
#include "features/accounts/data/auth_data_source_impl.h"
#include "features/accounts/data/auth_repository_impl.h"
#include "features/accounts/data/local_auth_service.h"
#include "features/accounts/data/session_store.h"
#include "features/accounts/domain/change_password_use_case.h"
#include "features/accounts/domain/get_current_user_use_case.h"
#include "features/accounts/domain/login_use_case.h"
#include "features/accounts/domain/logout_use_case.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/exams/data/exam_repository_impl.h"
#include "features/exams/data/local_data_source.h"
#include "features/exams/data/seat_allocation_engine.h"
#include "features/exams/data/seat_realtime_service.h"
#include "features/exams/domain/check_seat_availability_use_case.h"
#include "features/exams/domain/get_hall_availability_use_case.h"
#include "features/exams/domain/schedule_exam_use_case.h"
#include "features/records/colleges/data/college_data_source_impl.h"
#include "features/records/colleges/data/college_repository_impl.h"

namespace {

template <class T> std::shared_ptr<T> get()
{
    return locator().get<T>();
}

// A use case or repository built from one registered dependency.
template <class T, class Dependency> void registerLazyOver()
{
    // Builds T from the single service registered as Dependency, so T's constructor must take that
    // shared pointer.
    locator().registerLazySingleton<T>([] { return std::make_shared<T>(get<Dependency>()); });
}

template <class Interface, class Implementation, class Dependency> void registerLazyImplementation()
{
    // The same shape, but the built Implementation is registered under Interface, so a caller
    // asking for Interface receives it.
    locator().registerLazySingleton<Interface>([] { return std::make_shared<Implementation>(get<Dependency>()); });
}

} // namespace

void configureDependencies()
{
    // Core goes first: the eager steps in registerCoreServices and the builders of the other
    // groups ask for its services.
    registerCoreServices();
    registerAuthModule();
    registerExamModule();
    registerCollegeLookupModule();
    registerReportsModule();
    registerAdminModule();
}

void registerCoreServices()
{
    ServiceLocator& services = locator();
    services.registerInstance<PreferencesStore>(PreferencesStore::open());
    services.registerInstance<UuidGenerator>(std::make_shared<UuidGenerator>());
    services.registerLazySingleton<SessionStore>(
        [] { return std::make_shared<SessionStore>(get<PreferencesStore>()); });

    // The seed's first read opens the file, so an unusable database ends start-up here.
    auto database = std::make_shared<DatabaseHandle>(std::make_shared<LocalDatabase>(openConnection()));
    seedDefaults(database->db());
    // Registration comes after seeding, so if seeding throws, the database is never registered.
    services.registerInstance<DatabaseHandle>(database);

    // This is built at once, and it needs the database and session store registered above.
    // restoreSession runs before the service is registered, so no consumer gets it before then.
    auto authService = std::make_shared<LocalAuthService>(get<DatabaseHandle>(), get<SessionStore>());
    authService->restoreSession();
    services.registerInstance<LocalAuthService>(authService);

    services.registerLazySingleton<SeatAllocationEngine>(
        [] { return std::make_shared<SeatAllocationEngine>(get<DatabaseHandle>(), get<UuidGenerator>()); });

    // Its values are loaded once, here, from the preferences registered at the top of this
    // function.
    auto branding = std::make_shared<BrandingService>(get<PreferencesStore>());
    branding->load();
    services.registerInstance<BrandingService>(branding);
}

void registerAuthModule()
{
    // The builder asks for the four use cases only when it runs, so they can be registered below
    // it.
    locator().registerFactory<AuthCubit>([] {
        return std::make_shared<AuthCubit>(get<LoginUseCase>(), get<LogoutUseCase>(), get<GetCurrentUserUseCase>(),
                                           get<ChangePasswordUseCase>());
    });
    registerLazyOver<LoginUseCase, AuthRepository>();
    registerLazyOver<LogoutUseCase, AuthRepository>();
    registerLazyOver<GetCurrentUserUseCase, AuthRepository>();
    registerLazyOver<ChangePasswordUseCase, AuthRepository>();
    registerLazyImplementation<AuthRepository, AuthRepositoryImpl, AuthDataSource>();
    registerLazyImplementation<AuthDataSource, AuthDataSourceImpl, LocalAuthService>();
}

void registerExamModule()
{
    registerLazyOver<ScheduleExamUseCase, ExamRepository>();
    registerLazyOver<CheckSeatAvailabilityUseCase, ExamRepository>();
    registerLazyOver<GetHallAvailabilityUseCase, ExamRepository>();
    registerLazyImplementation<ExamRepository, ExamRepositoryImpl, ExamDataSource>();
    // The exam data source takes two core services, the database and the allocation engine, so the
    // one-dependency helpers don't fit it.
    locator().registerLazySingleton<ExamDataSource>(
        [] { return std::make_shared<LocalDataSource>(get<DatabaseHandle>(), get<SeatAllocationEngine>()); });
    locator().registerFactory<SeatRealtimeService>(
        [] { return std::make_shared<SeatRealtimeService>(get<DatabaseHandle>()); });
}

void registerCollegeLookupModule()
{
    registerLazyImplementation<CollegeRepository, CollegeRepositoryImpl, CollegeDataSource>();
    registerLazyImplementation<CollegeDataSource, CollegeDataSourceImpl, DatabaseHandle>();
}

void registerReportsModule() {}
void registerAdminModule() {}
