/*
 * Declares the repository over a shared ExamDataSource, with readBack as the private second step
 * of scheduleExam that turns a freshly booked id into an Exam.
 */
#pragma once

#include <memory>

#include "features/exams/data/exam_data_source.h"
#include "features/exams/domain/exam_repository.h"

// Turns the data source's exceptions into failures and its models into exams.
class ExamRepositoryImpl : public ExamRepository {
public:
    explicit ExamRepositoryImpl(std::shared_ptr<ExamDataSource> dataSource);

    [[nodiscard]] Result<Exam> scheduleExam(const ScheduleExamRequest& request) override;
    [[nodiscard]] Result<void> withdrawBooking(const QString& examId) override;
    [[nodiscard]] Result<QList<Exam>> getExamsByDateRange(const QDateTime& start, const QDateTime& end) override;
    [[nodiscard]] Result<void> deleteExam(const QString& examId, const User& user) override;
    [[nodiscard]] Result<int> countAvailableSeats(const QDateTime& day, const QString& startTime,
                                                  const QString& endTime, SeatPattern pattern) override;
    [[nodiscard]] Result<QList<HallAvailability>> getHallAvailability(const QDateTime& day, const QString& startTime,
                                                                      const QString& endTime,
                                                                      SeatPattern pattern) override;

private:
    // Fetches the just-booked exam under the schedule rules; a missing row becomes a Server
    // failure coded "exam_not_found".
    [[nodiscard]] Result<Exam> readBack(const QString& examId);

    // Shared with its creator; every public method calls straight through it.
    std::shared_ptr<ExamDataSource> m_dataSource;
};
