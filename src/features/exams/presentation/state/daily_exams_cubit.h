#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QMetaObject>
#include <QString>

#include "core/state_holder.h"
#include "features/exams/presentation/state/daily_exams_state.h"

class ExamRepository;
class SeatRealtimeService;
struct User;

// The day's schedule under the booking form; reloads the selected day on every committed change
// of the exams or seat allocations that it has not read yet.
class DailyExamsCubit : public Cubit<DailyExamsState> {
    Q_OBJECT
public:
    DailyExamsCubit(std::shared_ptr<ExamRepository> repository, std::shared_ptr<SeatRealtimeService> realtime,
                    QObject* parent = nullptr);
    ~DailyExamsCubit() override;

    [[nodiscard]] const std::optional<QDateTime>& selectedDay() const { return m_selectedDay; }

    void loadDay(const QDateTime& day);
    // The repository checks again that the exam has not started and that the user may act on its
    // college; on success the exam's day is loaded.
    void deleteExam(const QString& examId, const QDateTime& day, const User& user);

    void close() override;

private:
    void reloadSelectedDay();

    std::shared_ptr<ExamRepository> m_repository;
    std::shared_ptr<SeatRealtimeService> m_realtime;
    QMetaObject::Connection m_realtimeConnection;
    std::optional<QDateTime> m_selectedDay;
};
