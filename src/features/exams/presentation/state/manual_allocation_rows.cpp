/*
 * Edits the manual allocation rows as values: each editor takes the list by copy and returns the
 * changed list. An index outside the list returns the list unchanged. A chosen section fills the
 * seats from the hall availability, and a typed seat clears the section. The other helpers check
 * field texts and sum the seats.
 */
#include "features/exams/presentation/state/manual_allocation_rows.h"

using namespace Qt::StringLiterals;

namespace manual_allocation_rows {

namespace {

std::optional<int> seatOf(const QString& text)
{
    bool ok = false;
    // Spaces are trimmed first: " 12 " gives 12, while "12a" gives none.
    const int seat = text.trimmed().toInt(&ok);
    return ok ? std::optional(seat) : std::nullopt;
}

bool holds(const QList<ManualAllocation>& rows, qsizetype index)
{
    return index >= 0 && index < rows.size();
}

} // namespace

QList<ManualAllocation> withAtLeastOneRow(QList<ManualAllocation> rows)
{
    if (rows.isEmpty())
        rows.append(ManualAllocation{});
    return rows;
}

QList<ManualAllocation> removed(QList<ManualAllocation> rows, qsizetype index)
{
    if (holds(rows, index))
        rows.removeAt(index);
    // Removing the only row leaves one empty row in its place.
    return withAtLeastOneRow(std::move(rows));
}

QList<ManualAllocation> withHall(QList<ManualAllocation> rows, qsizetype index, const QString& hallId)
{
    if (holds(rows, index))
        rows[index] = ManualAllocation{hallId, std::nullopt, std::nullopt, std::nullopt};
    return rows;
}

QList<ManualAllocation> withSection(QList<ManualAllocation> rows, qsizetype index,
                                    const std::optional<QString>& sectionId, const QList<HallAvailability>& halls)
{
    if (!holds(rows, index))
        return rows;
    ManualAllocation& row = rows[index];
    row.sectionId = sectionId;
    // Cleared first, so a section not found in the hall leaves both seats empty.
    row.startSeat.reset();
    row.endSeat.reset();
    const HallAvailability* hall = hallOf(row, halls);
    if (!sectionId || !hall)
        return rows;
    // No break: if section ids repeat, the last match sets the seats.
    for (const HallSection& section : hall->sections) {
        if (section.id == *sectionId) {
            row.startSeat = section.startSeat;
            row.endSeat = section.endSeat;
        }
    }
    return rows;
}

QList<ManualAllocation> withStartSeat(QList<ManualAllocation> rows, qsizetype index, const QString& text)
{
    if (holds(rows, index)) {
        rows[index].startSeat = seatOf(text);
        rows[index].sectionId.reset();
    }
    return rows;
}

QList<ManualAllocation> withEndSeat(QList<ManualAllocation> rows, qsizetype index, const QString& text)
{
    if (holds(rows, index)) {
        rows[index].endSeat = seatOf(text);
        rows[index].sectionId.reset();
    }
    return rows;
}

std::optional<QString> seatFieldError(const QString& text)
{
    // A text of only spaces is not empty, so it gets the number error rather than the required
    // one.
    if (text.isEmpty())
        return u"مطلوب"_s;
    if (!seatOf(text))
        return u"رقم"_s;
    return std::nullopt;
}

std::optional<QString> hallFieldError(const QString& hallId)
{
    return hallId.isEmpty() ? std::optional(u"مطلوب"_s) : std::nullopt;
}

int seatSum(const QList<ManualAllocation>& rows)
{
    int sum = 0;
    for (const ManualAllocation& row : rows) {
        // A range counts both ends: seats 1 to 30 add 30, while 10 to 5 adds nothing.
        if (row.startSeat && row.endSeat && *row.endSeat >= *row.startSeat)
            sum += *row.endSeat - *row.startSeat + 1;
    }
    return sum;
}

const HallAvailability* hallOf(const ManualAllocation& row, const QList<HallAvailability>& halls)
{
    for (const HallAvailability& hall : halls) {
        // An empty hall id never matches, even a hall whose own id is empty.
        if (!row.hallId.isEmpty() && hall.hallId == row.hallId)
            return &hall;
    }
    return nullptr;
}

} // namespace manual_allocation_rows
