#include "features/records/colleges/data/college_repository_impl.h"

#include "core/exceptions.h"
#include "features/records/colleges/data/college_data_source.h"

CollegeRepositoryImpl::CollegeRepositoryImpl(std::shared_ptr<CollegeDataSource> dataSource)
    : m_dataSource(std::move(dataSource))
{
}

Result<std::vector<College>> CollegeRepositoryImpl::getColleges()
{
    try {
        std::vector<College> colleges;
        for (const CollegeModel& model : m_dataSource->getColleges())
            colleges.push_back(College::fromModel(model));
        return colleges;
    } catch (const ServerException& error) {
        return fail(ServerFailure(error.message(), "server_error"));
    } catch (const std::exception& error) {
        return fail(UnknownFailure(errorText(error), "unknown_error"));
    }
}
