#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "features/exams/domain/hall_availability.h"
#include "features/exams/domain/manual_allocation.h"

// The rules of the rows of the manual allocation editor. The editor always shows at least one
// row; a row's seats follow its section until a seat is typed.
namespace manual_allocation_rows {

[[nodiscard]] QList<ManualAllocation> withAtLeastOneRow(QList<ManualAllocation> rows);
[[nodiscard]] QList<ManualAllocation> removed(QList<ManualAllocation> rows, qsizetype index);
// Another hall clears the section and both seats.
[[nodiscard]] QList<ManualAllocation> withHall(QList<ManualAllocation> rows, qsizetype index, const QString& hallId);
// A section fills both seats with its range; none empties them.
[[nodiscard]] QList<ManualAllocation> withSection(QList<ManualAllocation> rows, qsizetype index,
                                                  const std::optional<QString>& sectionId,
                                                  const QList<HallAvailability>& halls);
// A typed seat (none when the text is no whole number) drops the section choice.
[[nodiscard]] QList<ManualAllocation> withStartSeat(QList<ManualAllocation> rows, qsizetype index, const QString& text);
[[nodiscard]] QList<ManualAllocation> withEndSeat(QList<ManualAllocation> rows, qsizetype index, const QString& text);

// "مطلوب" for an empty seat field, "رقم" for one that is no whole number.
[[nodiscard]] std::optional<QString> seatFieldError(const QString& text);
[[nodiscard]] std::optional<QString> hallFieldError(const QString& hallId);

// The seats the rows hold, every seat of a range whatever the pattern; a row with a missing seat
// or its end below its start adds nothing.
[[nodiscard]] int seatSum(const QList<ManualAllocation>& rows);

[[nodiscard]] const HallAvailability* hallOf(const ManualAllocation& row, const QList<HallAvailability>& halls);

} // namespace manual_allocation_rows
