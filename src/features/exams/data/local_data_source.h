/*
 * Declares the local exam data source. It holds the database handle for reads and deletes and the
 * seat allocation engine for bookings. hallNames builds the hall id-to-name map that the exam
 * reads use.
 */
#pragma once

#include <memory>

#include "features/exams/data/exam_data_source.h"

class DatabaseHandle;
class SeatAllocationEngine;

// The exams of the local database; every storage error becomes a ServerException with the
// operation's Arabic prefix.
class LocalDataSource : public ExamDataSource {
public:
    LocalDataSource(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<SeatAllocationEngine> engine);

    [[nodiscard]] QString scheduleExam(const ScheduleExamRequestModel& request) override;
    [[nodiscard]] std::optional<ExamModel> getExamById(const QString& examId) override;
    [[nodiscard]] QList<Exam> getExamsByDateRange(const QString& startDay, const QString& endDay) override;
    void deleteExam(const QString& examId, const User& user) override;
    void withdrawBooking(const QString& examId) override;
    [[nodiscard]] int countAvailableSeats(const QString& day, const QString& startTime, const QString& endTime,
                                          SeatPattern pattern) override;
    [[nodiscard]] QList<HallAvailability> getHallAvailability(const QString& day, const QString& startTime,
                                                              const QString& endTime, SeatPattern pattern) override;

private:
    // Reads every hall's id and name afresh on each call; nothing is cached between calls.
    [[nodiscard]] QHash<QString, QString> hallNames() const;

    std::shared_ptr<DatabaseHandle> m_database;
    // All inserts of exams go through this engine; this source itself only reads and deletes.
    std::shared_ptr<SeatAllocationEngine> m_engine;
};
