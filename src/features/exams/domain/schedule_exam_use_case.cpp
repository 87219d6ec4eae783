#include "features/exams/domain/schedule_exam_use_case.h"

#include <QDebug>

#include "features/exams/domain/exam_booking_rules.h"
#include "features/exams/domain/exam_slot_rules.h"

using namespace exam_booking_rules;

std::optional<Failure> validateBooking(const ScheduleExamParams& params)
{
    if (auto failure = checkSubjectCountAndDay(params.subjectName, params.studentCount, params.examDate))
        return failure;
    if (auto failure =
            exam_slot_rules::checkDuration(ExamTime::parse(params.startTime), ExamTime::parse(params.endTime)))
        return failure;
    if (auto failure = checkRequiredId(params.collegeId, "معرف الكلية مطلوب"))
        return failure;
    if (auto failure = checkOptionalText(params.facultyYear, facultyYearMaxLength, false))
        return failure;
    return checkOptionalText(params.program, programMaxLength, false);
}

ScheduleExamUseCase::ScheduleExamUseCase(std::shared_ptr<ExamRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<Exam> ScheduleExamUseCase::call(const ScheduleExamParams& params) const
{
    if (!params.user.isValid())
        return fail(AuthFailure("المستخدم غير صالح", "invalid_user"));
    if (!canAccessCollege(params.user, params.collegeId))
        return fail(AuthFailure("ليس لديك صلاحية لحجز امتحانات لهذه الكلية", "unauthorized_college_access"));
    if (auto failure = validateBooking(params))
        return fail(*failure);

    // Manual bookings are checked against the seats of all halls too.
    const Result<int> free =
        m_repository->countAvailableSeats(params.examDate, params.startTime, params.endTime, params.seatPattern);
    if (!free)
        return fail(free.error());
    if (*free < params.requiredSeats())
        return fail(ValidationFailure("عدد المقاعد المتاحة (" + QString::number(*free) + ") غير كافي للعدد المطلوب (" +
                                          QString::number(params.requiredSeats()) + ")",
                                      "seats_not_available"));

    const Result<Exam> booked = m_repository->scheduleExam(params.toRequest());
    if (!booked)
        return booked;
    return checkedBooking(*booked, params.collegeId);
}

Result<Exam> ScheduleExamUseCase::checkedBooking(const Exam& booked, const QString& requestedCollegeId) const
{
    std::optional<Failure> failure;
    if (!booked.isValid())
        failure = ServerFailure("الامتحان المُنشأ غير صالح", "invalid_created_exam");
    else if (booked.collegeId != requestedCollegeId)
        failure = ServerFailure("خطأ في تخصيص الامتحان للكلية", "exam_college_mismatch");
    if (!failure)
        return booked;
    // No exam may stay stored behind a failure message.
    if (const Result<void> withdrawn = m_repository->withdrawBooking(booked.id); !withdrawn)
        qDebug() << "[ScheduleExamUseCase] withdrawing the booking failed:" << withdrawn.error().toString();
    return fail(*failure);
}
