/*
 * Declares the one-shot list read; because the NoParams argument has a default, call() also works
 * with no arguments.
 */
#pragma once

#include <memory>

#include "features/records/colleges/domain/college_admin_repository.h"

class GetCollegesUseCase {
public:
    explicit GetCollegesUseCase(std::shared_ptr<CollegeAdminRepository> repository);

    [[nodiscard]] CollegeListResult call(const NoParams& params = {}) const;

private:
    std::shared_ptr<CollegeAdminRepository> m_repository;
};
