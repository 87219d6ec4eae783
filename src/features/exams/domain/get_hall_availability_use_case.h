#pragma once

#include <memory>

#include <QList>

#include "core/result.h"
#include "features/exams/domain/exam_repository.h"
#include "features/exams/domain/hall_availability.h"
#include "features/exams/domain/seat_check_params.h"

// The free seat ranges of every hall for a slot; no working-hours rule.
class GetHallAvailabilityUseCase {
public:
    explicit GetHallAvailabilityUseCase(std::shared_ptr<ExamRepository> repository);

    [[nodiscard]] Result<QList<HallAvailability>> call(const SeatCheckParams& params) const;

private:
    std::shared_ptr<ExamRepository> m_repository;
};
