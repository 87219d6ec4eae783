#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "core/result.h"
#include "core/seating/seat_pattern.h"
#include "features/accounts/domain/user.h"
#include "features/exams/domain/exam.h"
#include "features/exams/domain/hall_availability.h"
#include "features/exams/domain/schedule_exam_request.h"

// The one door of the exam features to stored exams.
class ExamRepository {
public:
    virtual ~ExamRepository() = default;

    // Books the exam and gives it back as stored, with its names and allocations.
    [[nodiscard]] virtual Result<Exam> scheduleExam(const ScheduleExamRequest& request) = 0;
    // Removes a booked exam with its allocations, e.g. when the booking's result fails a check.
    [[nodiscard]] virtual Result<void> withdrawBooking(const QString& examId) = 0;
    [[nodiscard]] virtual Result<QList<Exam>> getExamsByDateRange(const QDateTime& start, const QDateTime& end) = 0;
    // Deletes the exam and its allocations when it has not started and the user may act on its
    // college, else AuthFailure "permission_error". An unknown id succeeds.
    [[nodiscard]] virtual Result<void> deleteExam(const QString& examId, const User& user) = 0;
    [[nodiscard]] virtual Result<int> countAvailableSeats(const QDateTime& day, const QString& startTime,
                                                          const QString& endTime, SeatPattern pattern) = 0;
    [[nodiscard]] virtual Result<QList<HallAvailability>> getHallAvailability(const QDateTime& day,
                                                                              const QString& startTime,
                                                                              const QString& endTime,
                                                                              SeatPattern pattern) = 0;
};
