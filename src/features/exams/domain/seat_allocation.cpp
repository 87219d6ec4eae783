/*
 * Places an exam's seats into halls. allocateAutomatically gathers every hall's free gaps in hall
 * order and takes the first gap that holds all the seats. Failing that, it fills from the largest
 * gaps down and reports any seats still left. allocateManually checks each typed row against its
 * hall's bounds, the held seats of competing patterns and the rows accepted before it, and throws
 * a validation or conflict exception at the first bad row.
 */
#include "features/exams/domain/seat_allocation.h"

#include <algorithm>

#include "core/exceptions.h"

using namespace Qt::StringLiterals;

namespace {

// A free gap paired with its hall; the pointer points into the halls list passed in, so a
// candidate is usable only while that list lives.
struct Candidate {
    const HallSeats* hall;
    FreeGap gap;
};

QList<Candidate> candidatesInHallOrder(const QList<HallSeats>& halls, const QList<HeldSeats>& held, SeatPattern pattern)
{
    const QHash<QString, QList<SeatRange>> occupied = competingRangesByHall(held, pattern);
    QList<Candidate> candidates;
    for (const HallSeats& hall : halls) {
        // A hall missing from the map gets an empty list from value(), and its gaps are computed
        // with no occupied ranges.
        for (const FreeGap& gap : freeGaps(occupied.value(hall.id), hall.totalSeats, pattern))
            candidates.append({&hall, gap});
    }
    return candidates;
}

AllocatedSeats take(const Candidate& candidate, SeatPattern pattern, int count)
{
    // The range starts at the gap's first seat and ends at the seat that lastPatternSeat gives for
    // count seats of the pattern.
    return {candidate.hall->id,
            candidate.hall->name,
            candidate.gap.firstSeat,
            lastPatternSeat(pattern, candidate.gap.firstSeat, count),
            pattern,
            count};
}

QString number(int value)
{
    return QString::number(value);
}

bool overlaps(int startA, int endA, int startB, int endB)
{
    // Both ranges are inclusive: 1-10 and 10-20 overlap, while 1-9 and 10-20 do not.
    return endA >= startB && startA <= endB;
}

const HallSeats& hallOf(const QList<HallSeats>& halls, const QString& hallId)
{
    const auto found =
        std::find_if(halls.begin(), halls.end(), [&](const HallSeats& hall) { return hall.id == hallId; });
    // An unknown hall id is reported as a validation error instead of being skipped.
    if (found == halls.end())
        throw ValidationException(u"القاعة "_s + hallId + u" غير موجودة بالنظام"_s);
    return *found;
}

AllocatedSeats checkedManualRow(const QList<HallSeats>& halls, const QList<HeldSeats>& held, SeatPattern pattern,
                                const QList<AllocatedSeats>& accepted, const ManualAllocation& row)
{
    // Rows can arrive incomplete from the editor, and any missing hall or seat rejects the whole
    // request.
    if (row.hallId.isEmpty() || !row.startSeat || !row.endSeat)
        throw ValidationException(u"تنسيق حجز المقاعد اليدوي غير صالح"_s);
    const int start = *row.startSeat;
    const int end = *row.endSeat;
    // Seats are numbered from 1, and the end may equal the start.
    if (end < start || start < 1)
        throw ValidationException(u"نطاق المقاعد اليدوي غير صالح ("_s + number(start) + u"-"_s + number(end) + u")"_s);
    // The count covers only the seats that match the pattern, so a range holding none of them is
    // rejected below.
    const int count = patternSeatCount(pattern, start, end);
    if (count < 1)
        throw ValidationException(u"يجب حجز مقعد واحد على الأقل متطابق مع النمط المختار"_s);
    const HallSeats& hall = hallOf(halls, row.hallId);
    if (end > hall.totalSeats)
        throw ValidationException(u"القاعة "_s + hall.name + u" تحتوي فقط على "_s + number(hall.totalSeats) +
                                  u" مقعداً. الحجز المختار "_s + number(end) + u" خارج الحدود"_s);
    // A held range conflicts only when it is in the same hall, its pattern competes with this one,
    // and the ranges overlap.
    for (const HeldSeats& seats : held) {
        if (seats.hallId == hall.id && patternsCompete(seats.pattern, pattern) &&
            overlaps(seats.seats.startSeat, seats.seats.endSeat, start, end))
            throw ConflictException(u"المقاعد "_s + number(start) + u"-"_s + number(end) + u" في القاعة "_s +
                                    hall.name + u" تتداخل مع حجز مسبق ("_s + number(seats.seats.startSeat) + u"-"_s +
                                    number(seats.seats.endSeat) + u")"_s);
    }
    // Rows of the same request conflict on any overlap within a hall, since every accepted row
    // carries the requested pattern.
    for (const AllocatedSeats& earlier : accepted) {
        if (earlier.hallId == hall.id && overlaps(earlier.startSeat, earlier.endSeat, start, end))
            throw ConflictException(u"توجد حجوزات يدوية متداخلة لنفس القاعة "_s + hall.name + u" في طلب الجدولة"_s);
    }
    return {hall.id, hall.name, start, end, pattern, count};
}

} // namespace

AutomaticAllocation allocateAutomatically(const QList<HallSeats>& halls, const QList<HeldSeats>& held,
                                          SeatPattern pattern, int requiredSeats)
{
    QList<Candidate> candidates = candidatesInHallOrder(halls, held, pattern);
    // The first choice is the first gap in hall order that fits every seat, which gives one
    // allocation with nothing remaining.
    const auto whole = std::find_if(candidates.begin(), candidates.end(),
                                    [&](const Candidate& candidate) { return candidate.gap.size >= requiredSeats; });
    if (whole != candidates.end())
        return {{take(*whole, pattern, requiredSeats)}, 0};

    // Otherwise the gaps are tried largest first, and stable_sort keeps hall order among gaps of
    // the same size.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.gap.size > b.gap.size; });
    AutomaticAllocation result{{}, requiredSeats};
    for (const Candidate& candidate : candidates) {
        if (result.remainingSeats < 1)
            break;
        // For example, needing 50 seats with gaps of 30 and 15 takes 30, then 15, and leaves
        // remainingSeats at 5 for the caller to report.
        const int count = std::min(candidate.gap.size, result.remainingSeats);
        result.allocations.append(take(candidate, pattern, count));
        result.remainingSeats -= count;
    }
    // The split allocations are then ordered by hall name and first seat.
    std::stable_sort(result.allocations.begin(), result.allocations.end(),
                     [](const AllocatedSeats& a, const AllocatedSeats& b) {
                         return std::tie(a.hallName, a.startSeat) < std::tie(b.hallName, b.startSeat);
                     });
    return result;
}

QList<AllocatedSeats> allocateManually(const QList<HallSeats>& halls, const QList<HeldSeats>& held, SeatPattern pattern,
                                       int requiredSeats, const QList<ManualAllocation>& rows)
{
    // An empty row list is refused, so manual mode can never book zero seats.
    if (rows.isEmpty())
        throw ValidationException(u"يجب تزويد حجز المقاعد اليدوي في الوضع اليدوي"_s);
    QList<AllocatedSeats> accepted;
    int sum = 0;
    for (const ManualAllocation& row : rows) {
        // Each row is checked against the rows accepted before it, so of two overlapping rows the
        // later one fails.
        accepted.append(checkedManualRow(halls, held, pattern, accepted, row));
        sum += accepted.last().count;
    }
    // More seats than required are allowed and only a shortfall fails: rows of 30 and 10 seats
    // against 45 required fail with a sum of 40.
    if (sum < requiredSeats)
        throw ValidationException(u"إجمالي المقاعد اليدوية المخصصة ("_s + number(sum) +
                                  u") أقل من عدد المقاعد المطلوب ("_s + number(requiredSeats) + u")"_s);
    return accepted;
}
