#pragma once

#include <memory>

#include "core/result.h"
#include "features/exams/domain/exam.h"
#include "features/exams/domain/exam_repository.h"
#include "features/exams/domain/schedule_exam_params.h"

// Books an exam for the signed-in user: user and college rights, the booking's rules, enough
// free seats, then the booking itself and a check of what was stored.
class ScheduleExamUseCase {
public:
    explicit ScheduleExamUseCase(std::shared_ptr<ExamRepository> repository);

    [[nodiscard]] Result<Exam> call(const ScheduleExamParams& params) const;

private:
    [[nodiscard]] Result<Exam> checkedBooking(const Exam& booked, const QString& requestedCollegeId) const;

    std::shared_ptr<ExamRepository> m_repository;
};

// The booking's own rules, in order, without the working hours; the first failure or none.
[[nodiscard]] std::optional<Failure> validateBooking(const ScheduleExamParams& params);
