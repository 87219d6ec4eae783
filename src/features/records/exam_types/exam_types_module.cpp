/*
 * Registers the holder with registerFactoryBuilt, built from the data source, and the data source
 * with registerLazyBuilt, built from the database handle and UUID generator.
 */
#include "features/records/exam_types/exam_types_module.h"

#include "core/identifiers.h"
#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/records/exam_types/data/exam_type_local_data_source.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"

void registerExamTypesModule(ServiceLocator& services)
{
    services.registerFactoryBuilt<ExamTypeCubit, ExamTypeCubit, ExamTypeLocalDataSource>();
    services.registerLazyBuilt<ExamTypeLocalDataSource, ExamTypeLocalDataSource, DatabaseHandle, UuidGenerator>();
}
