/*
 * Declares the live-list step; the listener is passed on to the repository, which calls it with
 * each list or read failure.
 */
#pragma once

#include <memory>

#include "features/records/colleges/domain/college_admin_repository.h"

class WatchCollegesUseCase {
public:
    explicit WatchCollegesUseCase(std::shared_ptr<CollegeAdminRepository> repository);

    [[nodiscard]] Subscription call(CollegeListListener onResult) const;

private:
    std::shared_ptr<CollegeAdminRepository> m_repository;
};
