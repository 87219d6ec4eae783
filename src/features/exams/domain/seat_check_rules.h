#pragma once

#include <optional>

#include "core/failure.h"
#include "features/exams/domain/exam_slot_rules.h"
#include "features/exams/domain/seat_check_params.h"

// The slot checks of the two seat checks: a valid day, start before end, 30 minutes to 8 hours.
[[nodiscard]] std::optional<Failure> checkSeatCheckSlot(const SeatCheckParams& params,
                                                        exam_slot_rules::TooLongText tooLong);
