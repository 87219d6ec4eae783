/*
 * Registers the exam feature with the service locator: the seat allocation engine in the core
 * group, and the exam chain from the state holders down to the local data source. Each
 * registration names the requested type, the concrete type and the services its constructor takes.
 * The three state holders and SeatRealtimeService are registered as factories, and the rest as
 * lazy entries.
 */
#include "features/exams/exams_module.h"

#include "core/identifiers.h"
#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/exams/data/exam_repository_impl.h"
#include "features/exams/data/local_data_source.h"
#include "features/exams/data/seat_allocation_engine.h"
#include "features/exams/data/seat_realtime_service.h"
#include "features/exams/domain/check_seat_availability_use_case.h"
#include "features/exams/domain/get_hall_availability_use_case.h"
#include "features/exams/domain/schedule_exam_use_case.h"
#include "features/exams/presentation/state/daily_exams_cubit.h"
#include "features/exams/presentation/state/exam_cubit.h"
#include "features/exams/presentation/state/exam_management_cubit.h"
#include "features/records/colleges/domain/college_repository.h"

void registerExamsCoreServices(ServiceLocator& services)
{
    // The engine's constructor takes the database handle and the UUID generator, both resolved
    // from the locator.
    services.registerLazyBuilt<SeatAllocationEngine, SeatAllocationEngine, DatabaseHandle, UuidGenerator>();
}

void registerExamModule(ServiceLocator& services)
{
    // ExamCubit takes the three use cases, a SeatRealtimeService and the CollegeRepository, which
    // this function does not register.
    services.registerFactoryBuilt<ExamCubit, ExamCubit, ScheduleExamUseCase, CheckSeatAvailabilityUseCase,
                                  GetHallAvailabilityUseCase, CollegeRepository, SeatRealtimeService>();
    services.registerFactoryBuilt<DailyExamsCubit, DailyExamsCubit, ExamRepository, SeatRealtimeService>();
    services.registerFactoryBuilt<ExamManagementCubit, ExamManagementCubit, ExamRepository, CollegeRepository>();
    services.registerLazyBuilt<ScheduleExamUseCase, ScheduleExamUseCase, ExamRepository>();
    services.registerLazyBuilt<CheckSeatAvailabilityUseCase, CheckSeatAvailabilityUseCase, ExamRepository>();
    services.registerLazyBuilt<GetHallAvailabilityUseCase, GetHallAvailabilityUseCase, ExamRepository>();
    // ExamRepository resolves to ExamRepositoryImpl over ExamDataSource. That in turn resolves to
    // LocalDataSource over the database and the engine from registerExamsCoreServices.
    services.registerLazyBuilt<ExamRepository, ExamRepositoryImpl, ExamDataSource>();
    services.registerLazyBuilt<ExamDataSource, LocalDataSource, DatabaseHandle, SeatAllocationEngine>();
    services.registerFactoryBuilt<SeatRealtimeService, SeatRealtimeService, DatabaseHandle>();
}
