#include "features/exams/data/schedule_exam_request_model.h"

ScheduleExamRequestModel toRequestModel(const ScheduleExamRequest& request)
{
    return {request.subjectName,      request.studentCount,   request.extraSeats,  bookingDayText(request.examDate),
            request.startTime,        request.endTime,        request.collegeId,   request.facultyYear,
            request.program,          request.createdBy,      request.studyGroup,  request.examTypeId,
            request.academicYear,     request.allocationMode, request.seatingMode, request.seatPattern,
            request.manualAllocations};
}
