/*
 * Registers the reports feature's dependency chain in the service locator. `ReportsCubit` is built
 * from the five report use cases and `CollegeRepository`. Each use case is built on
 * `ReportsRepository`, `ReportsRepositoryImpl` is bound to that interface over
 * `ReportsDataSource`, and `ReportsDataSourceImpl` is bound to the data source over
 * `DatabaseHandle`.
 */
#include "features/reports/reports_module.h"

#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/records/colleges/domain/college_repository.h"
#include "features/reports/data/reports_data_source_impl.h"
#include "features/reports/data/reports_repository_impl.h"
#include "features/reports/domain/get_college_distribution_use_case.h"
#include "features/reports/domain/get_daily_hall_utilization_use_case.h"
#include "features/reports/domain/get_e_exam_stats_use_case.h"
#include "features/reports/domain/get_hall_analytics_use_case.h"
#include "features/reports/domain/get_student_movement_report_use_case.h"
#include "features/reports/presentation/state/reports_cubit.h"

void registerReportsModule(ServiceLocator& services)
{
    // The template arguments are the registered type, the type built, and then the dependencies
    // passed in. `CollegeRepository` and `DatabaseHandle` are not registered here.
    services.registerFactoryBuilt<ReportsCubit, ReportsCubit, GetDailyHallUtilizationUseCase, GetHallAnalyticsUseCase,
                                  GetCollegeDistributionUseCase, GetEExamStatsUseCase, GetStudentMovementReportUseCase,
                                  CollegeRepository>();
    services.registerLazyBuilt<GetDailyHallUtilizationUseCase, GetDailyHallUtilizationUseCase, ReportsRepository>();
    services.registerLazyBuilt<GetHallAnalyticsUseCase, GetHallAnalyticsUseCase, ReportsRepository>();
    services.registerLazyBuilt<GetCollegeDistributionUseCase, GetCollegeDistributionUseCase, ReportsRepository>();
    services.registerLazyBuilt<GetEExamStatsUseCase, GetEExamStatsUseCase, ReportsRepository>();
    services.registerLazyBuilt<GetStudentMovementReportUseCase, GetStudentMovementReportUseCase, ReportsRepository>();
    // Code that asks for the `ReportsRepository` interface receives a `ReportsRepositoryImpl`.
    services.registerLazyBuilt<ReportsRepository, ReportsRepositoryImpl, ReportsDataSource>();
    services.registerLazyBuilt<ReportsDataSource, ReportsDataSourceImpl, DatabaseHandle>();
}
