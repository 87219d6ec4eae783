#pragma once

#include "features/accounts/domain/user.h"
#include "features/exams/domain/schedule_exam_request.h"

// A booking as the booking form hands it to the use case, for the signed-in user.
struct ScheduleExamParams : BookingFields<QDateTime> {
    User user;

    // The repository's request, booked by the user.
    [[nodiscard]] ScheduleExamRequest toRequest() const { return {*this, user.id}; }

    bool operator==(const ScheduleExamParams&) const = default;
};
