/*
 * Declares the add-college step the management holder calls; it holds shared ownership of the
 * administration repository.
 */
#pragma once

#include <memory>

#include "features/records/colleges/domain/college_admin_repository.h"

class AddCollegeUseCase {
public:
    explicit AddCollegeUseCase(std::shared_ptr<CollegeAdminRepository> repository);

    [[nodiscard]] Result<CollegeManagement> call(const CollegeManagement& college) const;

private:
    std::shared_ptr<CollegeAdminRepository> m_repository;
};
