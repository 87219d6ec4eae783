/*
 * Delete-hall use case that holds a shared repository and forwards the id through call.
 */
#pragma once

#include <memory>

#include "core/result.h"
#include "features/records/halls/domain/delete_hall_params.h"

class HallAdminRepository;

class DeleteHallUseCase {
public:
    explicit DeleteHallUseCase(std::shared_ptr<HallAdminRepository> repository);

    [[nodiscard]] Result<void> call(const DeleteHallParams& params) const;

private:
    std::shared_ptr<HallAdminRepository> m_repository;
};
