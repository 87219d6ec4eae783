/*
 * Get-halls use case that holds a shared repository; call takes no params, defaulting to an empty
 * NoParams.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/result.h"
#include "features/records/halls/domain/hall_management.h"

class HallAdminRepository;

class GetHallsUseCase {
public:
    explicit GetHallsUseCase(std::shared_ptr<HallAdminRepository> repository);

    [[nodiscard]] Result<std::vector<HallManagement>> call(const NoParams& params = {}) const;

private:
    std::shared_ptr<HallAdminRepository> m_repository;
};
