/*
 * Holds the booking form's slot and seating choices and turns them into debounced seat checks.
 * request drops a request equal to the last one; otherwise it hands the request to the debouncer,
 * which later calls run. retry bypasses both the comparison and the delay. run sends automatic
 * mode to the availability check for the required seats and manual mode to the detailed
 * availability.
 */
#include "features/exams/presentation/state/booking_seat_check.h"

#include "features/exams/presentation/state/exam_cubit.h"

using namespace Qt::StringLiterals;

BookingSeatCheck::BookingSeatCheck(ExamCubit& examCubit, std::chrono::milliseconds delay)
    : m_examCubit(examCubit), m_debouncer([this](const SeatCheckRequest& request) { run(request); }, delay)
{
}

BookingSeatCheck::~BookingSeatCheck()
{
    // The debouncer's callback captures this, so it is disposed before the members go away.
    m_debouncer.dispose();
}

QString BookingSeatCheck::seatingValue() const
{
    return m_seatingMode == SeatingMode::Sequential ? u"sequential"_s : m_seatPattern.storedText();
}

void BookingSeatCheck::setSeating(const QString& value)
{
    // Any value other than "sequential" means odd/even seating, with the pattern read from that
    // same text.
    if (value == u"sequential") {
        m_seatingMode = SeatingMode::Sequential;
        m_seatPattern = SeatPattern::All;
    } else {
        m_seatingMode = SeatingMode::OddEven;
        m_seatPattern = SeatPattern::fromStored(value);
    }
}

SeatCheckRequest BookingSeatCheck::currentRequest(int requiredSeats) const
{
    // The request carries the slot as optionals; run dereferences the date.
    return {m_examDate, m_startTime, m_endTime, requiredSeats, std::nullopt, m_seatPattern, m_allocationMode};
}

void BookingSeatCheck::request(int requiredSeats)
{
    const SeatCheckRequest request = currentRequest(requiredSeats);
    if (m_lastSeatRequest == request)
        return;
    m_lastSeatRequest = request;
    m_debouncer.schedule(request);
}

void BookingSeatCheck::retry(int requiredSeats)
{
    // Recording the request means a following request with the same values schedules no second
    // check.
    m_lastSeatRequest = currentRequest(requiredSeats);
    m_debouncer.runNow(*m_lastSeatRequest);
}

void BookingSeatCheck::run(const SeatCheckRequest& request)
{
    // Expects a full slot, as hasSlot reports. The day is sent as its start-of-day moment, and the
    // times are sent as HH:mm texts.
    const QDateTime day = request.examDate->startOfDay();
    const QString start = formatHhMm(request.startTime);
    const QString end = formatHhMm(request.endTime);
    if (request.allocationMode == AllocationMode::Auto)
        m_examCubit.checkSeatAvailability(day, start, end, request.seatPattern, request.requiredSeats);
    else
        m_examCubit.getDetailedSeatAvailability(day, start, end, request.seatPattern);
}
