/*
 * Registers the courses feature with the service locator. The state holder is built anew on each
 * request, and the data source is built once on first use and then shared.
 */
#include "features/records/courses/courses_module.h"

#include "core/identifiers.h"
#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/records/colleges/domain/college_repository.h"
#include "features/records/courses/data/course_remote_data_source.h"
#include "features/records/courses/presentation/state/course_cubit.h"

void registerCoursesModule(ServiceLocator& services)
{
    services.registerFactoryBuilt<CourseCubit, CourseCubit, CourseRemoteDataSource, CollegeRepository>();
    services.registerLazyBuilt<CourseRemoteDataSource, CourseRemoteDataSource, DatabaseHandle, UuidGenerator>();
}
