/*
 * Validates and books an exam. call checks the user and the college rights first, then runs
 * validateBooking, then compares the repository's free-seat count with the required seats, books
 * through scheduleExam, and finally hands the stored exam to checkedBooking. Each step returns its
 * failure at once, so a later step runs only when every earlier one passed. checkedBooking
 * withdraws a stored exam that is invalid or sits under another college.
 */
#include "features/exams/domain/schedule_exam_use_case.h"

#include <QDebug>

#include "features/exams/domain/exam_booking_rules.h"
#include "features/exams/domain/exam_slot_rules.h"

using namespace Qt::StringLiterals;

using namespace exam_booking_rules;

std::optional<Failure> validateBooking(const ScheduleExamParams& params)
{
    // The checks run in a fixed order and the first failure wins, so an empty subject is reported
    // even when the times are also reversed.
    if (auto failure = checkSubjectCountAndDay(params.subjectName, params.studentCount, params.examDate))
        return failure;
    if (auto failure =
            exam_slot_rules::checkDuration(ExamTime::parse(params.startTime), ExamTime::parse(params.endTime)))
        return failure;
    if (auto failure = checkRequiredId(params.collegeId, "معرف الكلية مطلوب"))
        return failure;
    // Here an empty faculty year or program is still checked, because emptyIsAbsent is false.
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
    // Rights are checked before any field, so an invalid user or a college the user may not act on
    // fails even when the fields are also bad.
    if (!params.user.isValid())
        return fail(AuthFailure(u"المستخدم غير صالح"_s, u"invalid_user"_s));
    if (!canAccessCollege(params.user, params.collegeId))
        return fail(AuthFailure(u"ليس لديك صلاحية لحجز امتحانات لهذه الكلية"_s, u"unauthorized_college_access"_s));
    if (auto failure = validateBooking(params))
        return fail(*failure);

    // Manual bookings are checked against the seats of all halls too.
    const Result<int> free =
        m_repository->countAvailableSeats(params.examDate, params.startTime, params.endTime, params.seatPattern);
    if (!free)
        return fail(free.error());
    // The required seats are the students plus the extra seats: 40 students and 5 extras need 45,
    // so 44 free seats fail with seats_not_available.
    if (*free < params.requiredSeats())
        return fail(ValidationFailure(u"عدد المقاعد المتاحة ("_s + QString::number(*free) +
                                          u") غير كافي للعدد المطلوب ("_s + QString::number(params.requiredSeats()) +
                                          u")"_s,
                                      u"seats_not_available"_s));

    const Result<Exam> booked = m_repository->scheduleExam(params.toRequest());
    // A failed booking is returned unchanged, without the stored-exam check.
    if (!booked)
        return booked;
    return checkedBooking(*booked, params.collegeId);
}

Result<Exam> ScheduleExamUseCase::checkedBooking(const Exam& booked, const QString& requestedCollegeId) const
{
    std::optional<Failure> failure;
    if (!booked.isValid())
        failure = ServerFailure(u"الامتحان المُنشأ غير صالح"_s, u"invalid_created_exam"_s);
    else if (booked.collegeId != requestedCollegeId)
        failure = ServerFailure(u"خطأ في تخصيص الامتحان للكلية"_s, u"exam_college_mismatch"_s);
    if (!failure)
        return booked;
    // No exam may stay stored behind a failure message.
    if (const Result<void> withdrawn = m_repository->withdrawBooking(booked.id); !withdrawn)
        qDebug() << "[ScheduleExamUseCase] withdrawing the booking failed:" << withdrawn.error().toString();
    return fail(*failure);
}
