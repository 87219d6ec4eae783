#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "core/failure.h"
#include "features/exams/domain/hall_availability.h"
#include "features/exams/domain/schedule_exam_params.h"
#include "features/exams/presentation/state/exam_state.h"

class BookingSeatCheck;
class ExamCubit;
class ExamTypeCubit;
class ScheduleExamFields;

// The booking of the form's values: whether it may be sent, what is sent, and what the form
// keeps of its outcome (the press in progress, a manual booking's refusal, the halls the editor
// showed), over the fields and the slot the form owns.
class ScheduleExamSubmission {
public:
    ScheduleExamSubmission(const ExamCubit& examCubit, const ExamTypeCubit& examTypes, const ScheduleExamFields& fields,
                           const BookingSeatCheck& seats);

    [[nodiscard]] bool canSubmit() const;
    [[nodiscard]] bool isBusy() const;
    // The halls the manual editor offers: those of the detailed check shown, kept while a booking
    // runs and after it is refused, so the rows typed stay in front of the user. None when the
    // editor is not shown.
    [[nodiscard]] std::optional<QList<HallAvailability>> manualHalls() const;
    // Why the last booking in manual mode was refused, until the next check or booking.
    [[nodiscard]] const std::optional<Failure>& bookingRefusal() const { return m_bookingRefusal; }

    // Why valid fields still cannot be booked (signed out, too few manual seats); none when they can.
    [[nodiscard]] std::optional<QString> refusal() const;
    // The booking of the current values. A typed exam type that the list does not hold goes by its
    // name, for the booking to add in its own transaction.
    [[nodiscard]] ScheduleExamParams booking() const;
    // From the press until the booking's outcome: no re-check enables the button meanwhile.
    void setBooking(bool booking) { m_booking = booking; }
    void clearBookingRefusal() { m_bookingRefusal.reset(); }
    // Keeps what the form needs of each state of the ExamCubit.
    void onExamState(const ExamState& state);

private:
    [[nodiscard]] bool isManual() const;

    const ExamCubit& m_examCubit;
    const ExamTypeCubit& m_examTypes;
    const ScheduleExamFields& m_fields;
    const BookingSeatCheck& m_seats;
    bool m_booking = false;
    QList<HallAvailability> m_checkedHalls;
    std::optional<Failure> m_bookingRefusal;
};
