/*
 * Decides whether the booking button is enabled and what a booking sends, reading the fields, the
 * seat check and the ExamCubit state without changing them. It keeps three pieces of its own
 * state, fed by setBooking and onExamState: whether a booking is under way, the last hall
 * availability seen, and the refusal of a failed manual booking. refusal() gives the reasons to
 * stop before the cubit is called, and booking() turns the form into ScheduleExamParams.
 */
#include "features/exams/presentation/state/schedule_exam_submission.h"

#include "features/exams/presentation/state/booking_seat_check.h"
#include "features/exams/presentation/state/exam_cubit.h"
#include "features/exams/presentation/state/manual_allocation_rows.h"
#include "features/exams/presentation/state/schedule_exam_fields.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"

using namespace Qt::StringLiterals;

namespace {

// Empty or all-space text becomes none, so an absent exam type or academic year is left out of the
// booking.
std::optional<QString> trimmedOrNone(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

} // namespace

ScheduleExamSubmission::ScheduleExamSubmission(const ExamCubit& examCubit, const ExamTypeCubit& examTypes,
                                               const ScheduleExamFields& fields, const BookingSeatCheck& seats)
    : m_examCubit(examCubit), m_examTypes(examTypes), m_fields(fields), m_seats(seats)
{
}

bool ScheduleExamSubmission::isManual() const
{
    return m_seats.allocationMode() == AllocationMode::Manual;
}

bool ScheduleExamSubmission::canSubmit() const
{
    // Checked in order: a booking under way, initial data loading or failed, too few seats in
    // automatic mode, no manual rows; then the state must permit booking and a slot and a college
    // must be chosen.
    if (m_booking)
        return false;
    const ExamState& state = m_examCubit.state();
    if (std::holds_alternative<ExamInitialDataLoading>(state) || std::holds_alternative<ExamInitialDataFailure>(state))
        return false;
    // With 40 seats required and 35 available an automatic booking is blocked; in manual mode the
    // shortfall is left to refusal().
    if (const auto* checked = std::get_if<SeatCountChecked>(&state);
        checked && !isManual() && checked->available < checked->required)
        return false;
    if (isManual() && m_seats.manualAllocations().isEmpty())
        return false;
    // A refused manual booking is corrected in the editor and pressed again.
    const bool refusedManually = m_bookingRefusal && isManual();
    // Any other state, such as ExamSubmitting or ExamFailure, blocks the button unless a manual
    // booking was refused.
    const bool permitted = refusedManually || std::holds_alternative<ExamInitialDataLoaded>(state) ||
                           std::holds_alternative<HallAvailabilityLoaded>(state) ||
                           std::holds_alternative<SeatCountChecked>(state);
    return permitted && m_seats.hasSlot() && m_fields.selectedCollegeId();
}

bool ScheduleExamSubmission::isBusy() const
{
    return m_booking || std::holds_alternative<ExamSubmitting>(m_examCubit.state());
}

std::optional<QList<HallAvailability>> ScheduleExamSubmission::manualHalls() const
{
    if (!isManual())
        return std::nullopt;
    if (const auto* loaded = std::get_if<HallAvailabilityLoaded>(&m_examCubit.state()))
        return loaded->halls;
    // While booking or after a manual refusal the cubit has moved past HallAvailabilityLoaded, so
    // the last halls seen keep the editor filled.
    if (isBusy() || m_bookingRefusal)
        return m_checkedHalls;
    return std::nullopt;
}

std::optional<QString> ScheduleExamSubmission::refusal() const
{
    // A missing user is refused first, in either mode.
    if (!m_fields.user())
        return u"يجب تسجيل الدخول أولاً"_s;
    if (!isManual())
        return std::nullopt;
    const int sum = manual_allocation_rows::seatSum(m_seats.manualAllocations());
    const int required = m_fields.studentCount() + m_fields.extraSeats();
    // Rows summing to 30 for 28 students and 4 extra seats give 30 < 32 and the message with both
    // numbers.
    if (sum < required)
        return u"مجموع المقاعد المخصصة يدوياً (%1) أقل من عدد المقاعد المطلوب (%2)."_s.arg(sum).arg(required);
    return std::nullopt;
}

ScheduleExamParams ScheduleExamSubmission::booking() const
{
    ScheduleExamParams params;
    // A typed name matching a held exam type sends its id, any other name is sent to be created,
    // and no name sends neither.
    if (const std::optional<QString> typeName = trimmedOrNone(m_fields.examTypeText())) {
        if (const std::optional<ExamType> held = m_examTypes.heldExamType(*typeName))
            params.examTypeId = held->id;
        else
            params.newExamTypeName = typeName;
    }
    // Requires a user; submit asks refusal() first, which stops when there is none.
    params.user = *m_fields.user();
    // Only a subject chosen from the list is sent: typing after the choice drops it in
    // setSubjectText, leaving an empty name.
    params.subjectName = m_fields.selectedSubject().value_or(QString());
    params.studentCount = m_fields.studentCount();
    params.extraSeats = m_fields.extraSeats();
    params.examDate = m_seats.examDate() ? m_seats.examDate()->startOfDay() : QDateTime();
    params.startTime = formatHhMm(m_seats.startTime());
    params.endTime = formatHhMm(m_seats.endTime());
    params.collegeId = m_fields.selectedCollegeId().value_or(QString());
    params.facultyYear = m_fields.selectedStudyGroup();
    params.program = m_fields.selectedProgram();
    params.studyGroup = m_fields.selectedStudyGroup().value_or(QString());
    params.academicYear = trimmedOrNone(m_fields.academicYear());
    params.allocationMode = m_seats.allocationMode();
    params.seatingMode = m_seats.seatingMode();
    params.seatPattern = m_seats.seatPattern();
    // Manual rows go only in manual mode, so rows left from an earlier manual choice are not sent.
    if (isManual())
        params.manualAllocations = m_seats.manualAllocations();
    return params;
}

void ScheduleExamSubmission::onExamState(const ExamState& state)
{
    // A refusal stays beside the rows until they or the slot change, or the next booking ends: a seat
    // check asked for before the booking must not take the reason away.
    const bool stored =
        std::holds_alternative<ExamScheduled>(state) || std::holds_alternative<ExamSavedWithDiskError>(state);
    if (stored || std::holds_alternative<ExamFailure>(state))
        m_bookingRefusal.reset();
    if (const auto* halls = std::get_if<HallAvailabilityLoaded>(&state))
        m_checkedHalls = halls->halls;
    // Either outcome ends the booking; only a failure during a manual booking keeps its reason.
    if (stored) {
        m_booking = false;
    } else if (const auto* failed = std::get_if<ExamFailure>(&state)) {
        if (m_booking && isManual())
            m_bookingRefusal = failed->failure;
        m_booking = false;
    }
}
