#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "core/seating/seat_pattern.h"
#include "features/accounts/domain/user.h"
#include "features/exams/data/exam_model.h"
#include "features/exams/data/schedule_exam_request_model.h"
#include "features/exams/domain/hall_availability.h"

// The stored exams, raising the program's exceptions. Days travel as "yyyy-MM-dd".
class ExamDataSource {
public:
    virtual ~ExamDataSource() = default;

    // The new exam's id; ValidationException, ConflictException and PermissionException pass on,
    // every other error becomes ServerException.
    [[nodiscard]] virtual QString scheduleExam(const ScheduleExamRequestModel& request) = 0;
    [[nodiscard]] virtual std::optional<ExamModel> getExamById(const QString& examId) = 0;
    // A period's exams as entities, each made from its model as it is read: a year's exams are
    // never held twice.
    [[nodiscard]] virtual QList<Exam> getExamsByDateRange(const QString& startDay, const QString& endDay) = 0;
    // PermissionException when the exam has started or the user may not act on its college.
    virtual void deleteExam(const QString& examId, const User& user) = 0;
    // Deletes a booking just made whose result failed a check, without any rule.
    virtual void withdrawBooking(const QString& examId) = 0;
    [[nodiscard]] virtual int countAvailableSeats(const QString& day, const QString& startTime, const QString& endTime,
                                                  SeatPattern pattern) = 0;
    [[nodiscard]] virtual QList<HallAvailability> getHallAvailability(const QString& day, const QString& startTime,
                                                                      const QString& endTime, SeatPattern pattern) = 0;
};
