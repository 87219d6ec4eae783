/*
 * Declares the delete step, which takes DeleteCollegeParams rather than a bare id and shares
 * ownership of the administration repository.
 */
#pragma once

#include <memory>

#include "features/records/colleges/domain/college_admin_repository.h"
#include "features/records/colleges/domain/delete_college_params.h"

class DeleteCollegeUseCase {
public:
    explicit DeleteCollegeUseCase(std::shared_ptr<CollegeAdminRepository> repository);

    [[nodiscard]] Result<void> call(const DeleteCollegeParams& params) const;

private:
    std::shared_ptr<CollegeAdminRepository> m_repository;
};
