#pragma once

#include <memory>

#include "features/exams/data/exam_data_source.h"

class DatabaseHandle;
class SeatAllocationEngine;
struct ExamWithDetails;

// The exams of the local database; every storage error becomes a ServerException with the
// operation's Arabic prefix.
class LocalDataSource : public ExamDataSource {
public:
    LocalDataSource(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<SeatAllocationEngine> engine);

    [[nodiscard]] QString scheduleExam(const ScheduleExamRequestModel& request) override;
    [[nodiscard]] std::optional<ExamModel> getExamById(const QString& examId) override;
    [[nodiscard]] QList<ExamModel> getExamsByDateRange(const QString& startDay, const QString& endDay) override;
    void deleteExam(const QString& examId, const User& user) override;
    void withdrawBooking(const QString& examId) override;
    [[nodiscard]] int countAvailableSeats(const QString& day, const QString& startTime, const QString& endTime,
                                          SeatPattern pattern) override;
    [[nodiscard]] QList<HallAvailability> getHallAvailability(const QString& day, const QString& startTime,
                                                              const QString& endTime, SeatPattern pattern) override;

private:
    [[nodiscard]] QHash<QString, QString> hallNames() const;

    std::shared_ptr<DatabaseHandle> m_database;
    std::shared_ptr<SeatAllocationEngine> m_engine;
};

// The exam map of one joined row: the exam's columns, colleges/profiles/exam_types name maps and
// the allocations with their hall names ("قاعة ؟" for a hall that is gone). An exam without a
// creator gets the creator name "غير معروف".
[[nodiscard]] QVariantMap examMapOf(const ExamWithDetails& details, const QHash<QString, QString>& hallNames);
