#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QMetaObject>
#include <QString>

#include "core/seating/seat_pattern.h"
#include "core/state_holder.h"
#include "features/exams/domain/allocation_mode.h"
#include "features/exams/domain/schedule_exam_params.h"
#include "features/exams/presentation/state/exam_state.h"

class CheckSeatAvailabilityUseCase;
class CollegeRepository;
class GetHallAvailabilityUseCase;
class ScheduleExamUseCase;
class SeatRealtimeService;

// The booking form's holder: the colleges, the live seat checks and the booking. Every committed
// change of the exams or seat allocations that no check has read since repeats the last check, so
// the panel stays current.
class ExamCubit : public Cubit<ExamState> {
    Q_OBJECT
public:
    ExamCubit(std::shared_ptr<ScheduleExamUseCase> scheduleExam,
              std::shared_ptr<CheckSeatAvailabilityUseCase> checkSeatAvailability,
              std::shared_ptr<GetHallAvailabilityUseCase> getHallAvailability,
              std::shared_ptr<CollegeRepository> colleges, std::shared_ptr<SeatRealtimeService> realtime,
              QObject* parent = nullptr);
    ~ExamCubit() override;

    void loadInitialData();
    // Automatic mode: the free seats of the slot against the required seats (0 when not given).
    void checkSeatAvailability(const QDateTime& day, const QString& startTime, const QString& endTime,
                               SeatPattern pattern, std::optional<int> requiredSeats = std::nullopt);
    // Manual mode: the free ranges of every hall.
    void getDetailedSeatAvailability(const QDateTime& day, const QString& startTime, const QString& endTime,
                                     SeatPattern pattern);
    // The form's rules first (a failure never passes through ExamSubmitting), then the booking
    // with the values as given; once it is stored, the last check is repeated.
    void scheduleExam(const ScheduleExamParams& params);

    void close() override;

private:
    struct LastSeatCheck {
        QDateTime day;
        QString startTime;
        QString endTime;
        AllocationMode mode;
        SeatPattern pattern;
        int requiredSeats = 0;
    };

    void repeatLastSeatCheck();

    std::shared_ptr<ScheduleExamUseCase> m_scheduleExam;
    std::shared_ptr<CheckSeatAvailabilityUseCase> m_checkSeatAvailability;
    std::shared_ptr<GetHallAvailabilityUseCase> m_getHallAvailability;
    std::shared_ptr<CollegeRepository> m_colleges;
    std::shared_ptr<SeatRealtimeService> m_realtime;
    QMetaObject::Connection m_realtimeConnection;
    std::optional<LastSeatCheck> m_lastSeatCheck;
};
