/*
 * Turns the data source's college models into domain Colleges, keeping their order. guarded with
 * the server-failure rule turns a thrown server error into a failed Result, so callers get no
 * exception.
 */
#include "features/records/colleges/data/college_repository_impl.h"

#include "core/guarded.h"
#include "features/records/colleges/data/college_data_source.h"

CollegeRepositoryImpl::CollegeRepositoryImpl(std::shared_ptr<CollegeDataSource> dataSource)
    : m_dataSource(std::move(dataSource))
{
}

Result<std::vector<College>> CollegeRepositoryImpl::getColleges()
{
    return guarded({serverFailureRule}, [&] {
        std::vector<College> colleges;
        for (const CollegeModel& model : m_dataSource->getColleges())
            colleges.push_back(model.toEntity());
        return colleges;
    });
}
