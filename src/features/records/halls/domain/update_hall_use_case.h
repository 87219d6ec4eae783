/*
 * A single-call use case that shares ownership of its repository; the pointer must not be null,
 * since call dereferences it without a check.
 */
#pragma once

#include <memory>

#include "core/result.h"
#include "features/records/halls/domain/hall_management.h"

class HallAdminRepository;

class UpdateHallUseCase {
public:
    explicit UpdateHallUseCase(std::shared_ptr<HallAdminRepository> repository);

    [[nodiscard]] Result<HallManagement> call(const HallManagement& params) const;

private:
    std::shared_ptr<HallAdminRepository> m_repository;
};
