/*
 * Checks a seat check's slot: the exam day first, then the start-to-end duration, returning the
 * first failure found.
 */
#include "features/exams/domain/seat_check_rules.h"

#include "core/value_objects.h"

std::optional<Failure> checkSeatCheckSlot(const SeatCheckParams& params, exam_slot_rules::TooLongText tooLong)
{
    if (auto failure = ExamDate(params.examDate).failureOrNull())
        return failure;
    return exam_slot_rules::checkDuration(ExamTime::parse(params.startTime), ExamTime::parse(params.endTime), tooLong);
}
