/*
 * Wires the program's services and gathers its pages. configureDependencies fills a ServiceLocator
 * with the core group first (preferences, identifiers, the database, the accounts, exams and
 * maintenance core services, then branding), then a logo reader, then each feature's module. The
 * one-argument form opens the program's own store and connection and also clears unfinished
 * backups. featurePages builds one registry of every feature's pages on first call and keeps it
 * for the program's life.
 */
#include "app/startup/composition_root.h"

#include "app/router/page_registry.h"
#include "core/core_module.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "database/database_file.h"
#include "database/database_module.h"
#include "features/accounts/accounts_module.h"
#include "features/accounts/presentation/views/accounts_pages.h"
#include "features/admin/admin_module.h"
#include "features/exams/exams_module.h"
#include "features/exams/presentation/views/exams_pages.h"
#include "features/maintenance/data/local_backup_service.h"
#include "features/maintenance/maintenance_module.h"
#include "features/maintenance/presentation/views/maintenance_pages.h"
#include "features/records/colleges/colleges_module.h"
#include "features/records/colleges/presentation/views/colleges_pages.h"
#include "features/records/courses/courses_module.h"
#include "features/records/courses/presentation/views/courses_pages.h"
#include "features/records/exam_types/exam_types_module.h"
#include "features/records/exam_types/presentation/views/exam_types_pages.h"
#include "features/records/halls/presentation/views/halls_pages.h"
#include "features/reports/presentation/views/reports_pages.h"
#include "features/reports/reports_module.h"
#include "platform/gui/image_logo_reader.h"

namespace {

// The preferences store, the seeded database, the session store and the restored LocalAuthService
// are built here, in this order; the branding values are loaded last.
void registerCoreServices(ServiceLocator& services, std::shared_ptr<PreferencesStore> preferences,
                          std::unique_ptr<DatabaseConnection> database)
{
    // Preferences and the database come before the accounts, exams and maintenance core services,
    // and branding comes last.
    registerPreferences(services, std::move(preferences));
    registerUuidGenerator(services);
    registerDatabase(services, std::move(database));
    registerAccountsCoreServices(services);
    registerExamsCoreServices(services);
    registerMaintenanceCoreServices(services);
    registerBranding(services);
}

// Every feature adds its routes and menu entries to the same registry, in the order of these
// calls.
PageRegistry collectFeaturePages()
{
    PageRegistry pages;
    registerAccountsPages(pages);
    registerExamsPages(pages);
    registerCollegesPages(pages);
    registerCoursesPages(pages);
    registerExamTypesPages(pages);
    registerHallsPages(pages);
    registerReportsPages(pages);
    registerMaintenancePages(pages);
    return pages;
}

} // namespace

void configureDependencies(ServiceLocator& services)
{
    // Only this form clears unfinished backups, and only after every service is registered,
    // because LocalBackupService is fetched from the locator.
    configureDependencies(services, PreferencesStore::open(), openConnection());
    // A backup that a crash or a power cut stopped half-way is no backup.
    services.get<LocalBackupService>()->removeUnfinishedBackups();
}

void configureDependencies(ServiceLocator& services, std::shared_ptr<PreferencesStore> preferences,
                           std::unique_ptr<DatabaseConnection> database)
{
    registerCoreServices(services, std::move(preferences), std::move(database));
    // The logo reader is registered after the core services and before any feature module.
    services.registerInstance<LogoReader>(std::make_shared<ImageLogoReader>());
    registerAuthModule(services);
    registerExamModule(services);
    registerCoursesModule(services);
    registerExamTypesModule(services);
    registerCollegeLookupModule(services);
    registerReportsModule(services);
    registerAdminModule(services);
    registerMaintenanceModule(services);
}

const PageRegistry& featurePages()
{
    // A function-local static is built once, on the first call; C++ makes that first
    // initialisation thread-safe.
    static const PageRegistry pages = collectFeaturePages();
    return pages;
}
