/*
 * Converts a domain booking to its data form by rewriting only its day as text.
 */
#include "features/exams/data/schedule_exam_request_model.h"

ScheduleExamRequestModel toRequestModel(const ScheduleExamRequest& request)
{
    return {request.onDay(bookingDayText(request.examDate)), request.createdBy};
}
