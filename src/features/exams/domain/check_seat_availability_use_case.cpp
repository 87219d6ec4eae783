/*
 * Checks the requested slot's texts and working hours, then asks the repository how many seats are
 * free and never reports fewer than zero.
 */
#include "features/exams/domain/check_seat_availability_use_case.h"

#include <algorithm>

#include "features/exams/domain/seat_check_rules.h"

CheckSeatAvailabilityUseCase::CheckSeatAvailabilityUseCase(std::shared_ptr<ExamRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<int> CheckSeatAvailabilityUseCase::call(const SeatCheckParams& params) const
{
    if (auto failure = checkSeatCheckSlot(params, exam_slot_rules::TooLongText::LessThanEightHours))
        return fail(*failure);
    if (auto failure =
            exam_slot_rules::checkWorkingHours(ExamTime::parse(params.startTime), ExamTime::parse(params.endTime)))
        return fail(*failure);
    const Result<int> free =
        m_repository->countAvailableSeats(params.examDate, params.startTime, params.endTime, params.seatPattern);
    // A repository failure is passed on unchanged.
    if (!free)
        return free;
    // A negative count from the repository is reported as 0; for example, -5 becomes 0.
    return std::max(*free, 0);
}
