#pragma once

#include <QDate>
#include <QString>

struct Exam;

// The seating column of exam tables and exports: "متسلسل", "فردي", "زوجي" or "فردي/زوجي".
[[nodiscard]] QString seatingPatternLabel(const Exam& exam);
// One line "hall: start - end" per allocation, or "غير محدد" when there is none.
[[nodiscard]] QString seatRangesText(const Exam& exam);
// The Arabic weekday name of the exam lists and exports ("الاثنين" ... "الأحد"); empty for an invalid date.
[[nodiscard]] QString examWeekdayName(const QDate& date);
