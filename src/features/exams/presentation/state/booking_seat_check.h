#pragma once

#include <chrono>
#include <optional>

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include "core/seating/seat_pattern.h"
#include "features/exams/domain/allocation_mode.h"
#include "features/exams/domain/manual_allocation.h"
#include "features/exams/domain/seating_mode.h"
#include "features/exams/presentation/state/seat_check_debouncer.h"
#include "features/exams/presentation/state/seat_check_request.h"

class ExamCubit;

// The booking form's slot and how its seats are taken (the seating, the distribution mode, the
// manual rows), with the debounced seat check of that slot: a check is due only when its request
// changes, and it runs through the ExamCubit once the values have stopped changing.
class BookingSeatCheck {
public:
    BookingSeatCheck(ExamCubit& examCubit, std::chrono::milliseconds delay);
    ~BookingSeatCheck();
    BookingSeatCheck(const BookingSeatCheck&) = delete;
    BookingSeatCheck& operator=(const BookingSeatCheck&) = delete;

    [[nodiscard]] const std::optional<QDate>& examDate() const { return m_examDate; }
    [[nodiscard]] const std::optional<QTime>& startTime() const { return m_startTime; }
    [[nodiscard]] const std::optional<QTime>& endTime() const { return m_endTime; }
    [[nodiscard]] bool hasSlot() const { return m_examDate && m_startTime && m_endTime; }
    [[nodiscard]] AllocationMode allocationMode() const { return m_allocationMode; }
    [[nodiscard]] SeatingMode seatingMode() const { return m_seatingMode; }
    [[nodiscard]] SeatPattern seatPattern() const { return m_seatPattern; }
    // "sequential", "odd" or "even".
    [[nodiscard]] QString seatingValue() const;
    [[nodiscard]] const QList<ManualAllocation>& manualAllocations() const { return m_manualAllocations; }
    [[nodiscard]] bool isSeatCheckPending() const { return m_debouncer.isPending(); }

    void setExamDate(const std::optional<QDate>& date) { m_examDate = date; }
    void setStartTime(const std::optional<QTime>& time) { m_startTime = time; }
    void setEndTime(const std::optional<QTime>& time) { m_endTime = time; }
    // "sequential" takes every seat; "odd" and "even" every other one.
    void setSeating(const QString& value);
    void setAllocationMode(AllocationMode mode) { m_allocationMode = mode; }
    void setManualAllocations(const QList<ManualAllocation>& rows) { m_manualAllocations = rows; }

    // Schedules the check of the current values when they differ from the last request.
    void request(int requiredSeats);
    // Checks the current values at once, equal or not.
    void retry(int requiredSeats);

private:
    [[nodiscard]] SeatCheckRequest currentRequest(int requiredSeats) const;
    void run(const SeatCheckRequest& request);

    ExamCubit& m_examCubit;
    SeatCheckDebouncer m_debouncer;
    std::optional<QDate> m_examDate;
    std::optional<QTime> m_startTime;
    std::optional<QTime> m_endTime;
    AllocationMode m_allocationMode = AllocationMode::Auto;
    SeatingMode m_seatingMode = SeatingMode::Sequential;
    SeatPattern m_seatPattern = SeatPattern::All;
    QList<ManualAllocation> m_manualAllocations;
    std::optional<SeatCheckRequest> m_lastSeatRequest;
};
