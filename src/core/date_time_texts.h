#pragma once

#include <optional>

#include <QDate>
#include <QString>
#include <QTime>

// Reading and writing the dates and clock times that users type in Arabic or Western digits.

// Replaces each Arabic-Indic digit (U+0660 to U+0669) by its Western digit.
[[nodiscard]] QString toWesternDigits(const QString& text);

// A typed date: day/month/year or year/month/day with "/", "-", "." or "\" between the parts; a
// two-digit year is in the 2000s. A day beyond its month's end gives none.
[[nodiscard]] std::optional<QDate> parseFlexibleDate(const QString& text);

// A typed clock time on the 12- or 24-hour clock with an optional Arabic ("ص", "م") or Latin
// ("am", "pm") mark; ":", "." or "-" between hour and minute.
[[nodiscard]] std::optional<QTime> parseTime(const QString& text);

// "yyyy/MM/dd", the date text the date inputs show.
[[nodiscard]] QString formatDateText(const QDate& date);

// "d/M/yyyy" without leading zeros (5/3/2025), the creation dates of the record tables; empty
// for an invalid date.
[[nodiscard]] QString formatShortDate(const QDate& date);

// The Arabic name of the date's weekday.
[[nodiscard]] QString arabicWeekdayName(const QDate& date);

// The 12-hour text of the exam lists: no leading zero, minutes only when not zero ("9 ص", "1:05 م").
[[nodiscard]] QString formatArabicTime(const QTime& time);

// The 12-hour text of the printed pages: no leading zero, the minutes always ("9:00 ص", "12:30 م").
[[nodiscard]] QString formatClockTime(const QTime& time);
