#pragma once

#include <memory>

#include "core/result.h"
#include "features/exams/domain/exam_repository.h"
#include "features/exams/domain/seat_check_params.h"

// The free seats of a slot within the working hours; never below 0.
class CheckSeatAvailabilityUseCase {
public:
    explicit CheckSeatAvailabilityUseCase(std::shared_ptr<ExamRepository> repository);

    [[nodiscard]] Result<int> call(const SeatCheckParams& params) const;

private:
    std::shared_ptr<ExamRepository> m_repository;
};
