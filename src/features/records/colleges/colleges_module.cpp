#include "features/records/colleges/colleges_module.h"

#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/records/colleges/data/college_data_source_impl.h"
#include "features/records/colleges/data/college_repository_impl.h"

void registerCollegeLookupModule(ServiceLocator& services)
{
    services.registerLazyBuilt<CollegeRepository, CollegeRepositoryImpl, CollegeDataSource>();
    services.registerLazyBuilt<CollegeDataSource, CollegeDataSourceImpl, DatabaseHandle>();
}
