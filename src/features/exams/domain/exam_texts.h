#pragma once

#include <QDate>
#include <QString>

struct Exam;
struct ExamSeatAllocation;

// The seating column of exam tables and exports: "متسلسل", "فردي", "زوجي" or "فردي/زوجي".
[[nodiscard]] QString seatingPatternLabel(const Exam& exam);
// One line "hall: start - end" per allocation, or "غير محدد" when there is none.
[[nodiscard]] QString seatRangesText(const Exam& exam);
// The name shown for a hall no longer known.
inline const QString missingHallName = QStringLiteral("قاعة ؟");
// The allocation's hall name, missingHallName for a hall no longer known.
[[nodiscard]] QString shownHallName(const ExamSeatAllocation& allocation);
// The allocation's seats as "start - end".
[[nodiscard]] QString seatRangeText(const ExamSeatAllocation& allocation);
// The Arabic weekday name of the exam lists and exports ("الاثنين" ... "الأحد"); empty for an invalid date.
[[nodiscard]] QString examWeekdayName(const QDate& date);
