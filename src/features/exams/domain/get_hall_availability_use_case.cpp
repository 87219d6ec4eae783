/*
 * Checks a seat-check slot and then asks the repository for the free ranges of each hall.
 */
#include "features/exams/domain/get_hall_availability_use_case.h"

#include "features/exams/domain/seat_check_rules.h"

GetHallAvailabilityUseCase::GetHallAvailabilityUseCase(std::shared_ptr<ExamRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<QList<HallAvailability>> GetHallAvailabilityUseCase::call(const SeatCheckParams& params) const
{
    // The too-long failure uses the not-beyond wording here, and a slot that fails never reaches
    // the repository.
    if (auto failure = checkSeatCheckSlot(params, exam_slot_rules::TooLongText::NotBeyondEightHours))
        return fail(*failure);
    return m_repository->getHallAvailability(params.examDate, params.startTime, params.endTime, params.seatPattern);
}
