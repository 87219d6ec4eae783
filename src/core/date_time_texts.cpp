/*
 * Turns typed dates and clock times, in Arabic-Indic or Western digits, into QDate and QTime, and
 * formats them back as text. Each parser trims the text, maps digits through toWesternDigits,
 * settles on one separator and splits on it. It then reads every part through wholeNumber, so a
 * sign or a stray letter makes the whole input fail. Ranges are checked before a QDate or QTime is
 * built. The two 12-hour formatters share the hour conversion and the day-half mark.
 */
#include "core/date_time_texts.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString morningMark = QStringLiteral("ص");
const QString afternoonMark = QStringLiteral("م");

// A non-empty run of ASCII digits, spaces around it allowed; signs and other digits are refused.
std::optional<int> wholeNumber(const QString& part)
{
    // The pattern check comes before toInt, which on its own would accept a leading sign. toInt
    // can still fail on a run too long for an int, which gives none.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString trimmed = part.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<QDate> makeDate(int year, int month, int day)
{
    // The bounds check refuses impossible parts at once. QDate's own validity then refuses a day
    // past its month's end, such as 2025/02/30.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

enum class DayHalf { None, Morning, Afternoon };

// Finds the mark, afternoon first, and removes it; a text with both marks keeps the morning one,
// which then fails to read as a number.
DayHalf takeDayHalf(QString& text)
{
    const auto take = [&text](const QString& arabic, const QString& latin) {
        if (!text.contains(arabic) && !text.contains(latin, Qt::CaseInsensitive))
            return false;
        text.remove(arabic);
        text.remove(latin, Qt::CaseInsensitive);
        text = text.trimmed();
        return true;
    };
    if (take(afternoonMark, QStringLiteral("pm")))
        return DayHalf::Afternoon;
    if (take(morningMark, QStringLiteral("am")))
        return DayHalf::Morning;
    return DayHalf::None;
}

int applyDayHalf(int hour, DayHalf half)
{
    // Examples: 3 with the afternoon mark gives 15, 12 with the morning mark gives 0, 12 with the
    // afternoon mark stays 12, and 15 stays 15 with either mark. 24 is read as 0.
    if (hour == 24)
        hour = 0;
    if (half == DayHalf::Afternoon && hour < 12)
        return hour + 12;
    if (half == DayHalf::Morning && hour == 12)
        return 0;
    return hour;
}

QString dayHalfMark(const QTime& time)
{
    return time.hour() < 12 ? morningMark : afternoonMark;
}

int twelveHourClock(const QTime& time)
{
    // Both 0 and 12 give 12, so 00:30 is shown as 12:30 with the morning mark and 13:05 as 1:05.
    const int hour = time.hour() % 12;
    return hour == 0 ? 12 : hour;
}

} // namespace

QString toWesternDigits(const QString& text)
{
    QString result = text;
    // Only the ten Arabic-Indic digits change. Any other character is left as it is, so a
    // non-Western digit of another form later fails the digit check.
    for (QChar& c : result) {
        if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
            c = QChar(u'0' + (c.unicode() - 0x0660));
    }
    return result;
}

std::optional<QDate> parseFlexibleDate(const QString& text)
{
    QString normalized = toWesternDigits(text.trimmed());
    if (normalized.isEmpty())
        return std::nullopt;
    // All four separators become one, so a single split serves them all. A text with a different
    // count of parts, such as "2025/3", gives none.
    normalized.replace(u'-', u'/').replace(u'.', u'/').replace(u'\\', u'/');
    QStringList parts = normalized.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    for (QString& part : parts)
        part = part.trimmed();
    const std::optional<int> first = wholeNumber(parts[0]);
    const std::optional<int> second = wholeNumber(parts[1]);
    const std::optional<int> third = wholeNumber(parts[2]);
    if (!first || !second || !third)
        return std::nullopt;
    // A four-character first part, or a first number above 1000, means year first, so "2025-03-05"
    // is 5 March 2025. Otherwise the order is day/month/year: in "5/3/25" the two-character year
    // reads as 2025. A three-character year such as "5/3/025" gives none.
    if (parts[0].size() == 4 || *first > 1000)
        return makeDate(*first, *second, *third);
    if (parts[2].size() != 2 && parts[2].size() != 4)
        return std::nullopt;
    const int year = parts[2].size() == 2 ? 2000 + *third : *third;
    return makeDate(year, *second, *first);
}

std::optional<QTime> parseTime(const QString& text)
{
    QString normalized = toWesternDigits(text.trimmed());
    if (normalized.isEmpty())
        return std::nullopt;
    // The mark is taken off first, so that only digits and separators remain for the split. "9.30
    // pm" becomes "9:30" with the afternoon half, giving 21:30.
    const DayHalf half = takeDayHalf(normalized);
    normalized.replace(u'.', u':').replace(u'-', u':').remove(u' ');
    const QStringList parts = normalized.split(u':');
    if (parts.size() > 2)
        return std::nullopt;
    const std::optional<int> hour = wholeNumber(parts[0]);
    if (!hour)
        return std::nullopt;
    int minute = 0;
    // A missing or empty minute part, as in "9" or "9:", means minute 0.
    if (parts.size() == 2 && !parts[1].isEmpty()) {
        const std::optional<int> typed = wholeNumber(parts[1]);
        if (!typed)
            return std::nullopt;
        minute = *typed;
    }
    // 24 passes here because applyDayHalf reads it as midnight. An hour of 25 or a minute of 60
    // gives none.
    if (*hour > 24 || minute > 59)
        return std::nullopt;
    return QTime(applyDayHalf(*hour, half), minute);
}

QString formatDateText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

QString formatShortDate(const QDate& date)
{
    return date.toString(QStringLiteral("d/M/yyyy"));
}

QString arabicWeekdayName(const QDate& date)
{
    static const QStringList names = {
        QStringLiteral("الإثنين"), QStringLiteral("الثلاثاء"), QStringLiteral("الأربعاء"), QStringLiteral("الخميس"),
        QStringLiteral("الجمعة"),  QStringLiteral("السبت"),    QStringLiteral("الأحد"),
    };
    if (!date.isValid())
        return {};
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so the list starts with Monday's name.
    return names.at(date.dayOfWeek() - 1);
}

QString formatArabicTime(const QTime& time)
{
    // On the hour the minutes are dropped, so 09:00 gives "9" with the morning mark. Any other
    // minute goes through formatClockTime.
    if (time.minute() == 0)
        return QStringLiteral("%1 %2").arg(twelveHourClock(time)).arg(dayHalfMark(time));
    return formatClockTime(time);
}

QString formatClockTime(const QTime& time)
{
    // Minutes are padded to two digits with '0', so 13:05 gives "1:05" followed by the afternoon
    // mark.
    return QStringLiteral("%1:%2 %3")
        .arg(twelveHourClock(time))
        .arg(time.minute(), 2, 10, QChar(u'0'))
        .arg(dayHalfMark(time));
}
