#pragma once

#include "features/exams/domain/schedule_exam_request.h"

// The booking as the data source and the engine take it: the day as "yyyy-MM-dd".
using ScheduleExamRequestModel = BasicScheduleExamRequest<QString>;

[[nodiscard]] ScheduleExamRequestModel toRequestModel(const ScheduleExamRequest& request);
