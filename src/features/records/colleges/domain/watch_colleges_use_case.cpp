/*
 * Starts the repository's live college list and returns its Subscription, through which the caller
 * stops the updates.
 */
#include "features/records/colleges/domain/watch_colleges_use_case.h"

WatchCollegesUseCase::WatchCollegesUseCase(std::shared_ptr<CollegeAdminRepository> repository)
    : m_repository(std::move(repository))
{
}

Subscription WatchCollegesUseCase::call(CollegeListListener onResult) const
{
    return m_repository->watchColleges(std::move(onResult));
}
