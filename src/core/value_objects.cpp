#include "core/value_objects.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

RequiredText::RequiredText(const QString& text, std::optional<int> maxLength)
    : m_text(text.trimmed()), m_maxLength(maxLength)
{
}

Result<QString> RequiredText::value() const
{
    if (m_text.isEmpty())
        return fail(ValidationFailure(u"هذا الحقل مطلوب"_s, u"required_field"_s));
    if (m_maxLength && m_text.size() > *m_maxLength)
        return fail(ValidationFailure(u"النص يجب أن يكون أقل من "_s + QString::number(*m_maxLength) + u" حرف"_s,
                                      u"text_too_long"_s));
    return m_text;
}

Result<int> StudentCount::value() const
{
    if (m_count < 1)
        return fail(ValidationFailure(u"عدد الطلاب يجب أن يكون أكبر من صفر"_s, u"invalid_student_count"_s));
    if (m_count > maximum)
        return fail(ValidationFailure(u"عدد الطلاب يجب أن يكون أقل من 10000"_s, u"student_count_too_large"_s));
    return m_count;
}

namespace {

// The number of `count` decimal digits from `at` on, or -1 when one of them is no digit.
int digitsAt(QStringView text, qsizetype at, qsizetype count)
{
    int number = 0;
    for (const QChar c : text.sliced(at, count)) {
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

// The day of the form the exam lists write, "yyyy-MM-ddTHH:mm:ss.zzz" (a valid day at a valid time
// of day), read without Qt's general parsers; none for any other text.
std::optional<QDate> listedDay(QStringView text)
{
    if (text.size() != 23 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':' ||
        text[16] != u':' || text[19] != u'.' || digitsAt(text, 20, 3) < 0)
        return std::nullopt;
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = digitsAt(text, 17, 2);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const QDate day(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    return day.isValid() ? std::optional(day) : std::nullopt;
}

// A date or a date-time without a zone names its own local day: no clock conversion is needed.
bool namesLocalDay(QStringView text)
{
    if (text.size() == 10)
        return true;
    if (text.size() < 11 || text[10] != u'T')
        return false;
    const QStringView time = text.mid(11);
    return !time.contains(u'Z') && !time.contains(u'+') && !time.contains(u'-');
}

} // namespace

ExamDate ExamDate::parse(const QString& text)
{
    // Every exam of a list is read back from this form.
    if (const std::optional<QDate> day = listedDay(text))
        return ExamDate(*day);
    const QString trimmed = text.trimmed();
    if (namesLocalDay(trimmed)) {
        const QDate day = QDate::fromString(QStringView(trimmed).left(10), Qt::ISODate);
        const bool timeValid =
            trimmed.size() == 10 || QTime::fromString(QStringView(trimmed).mid(11), Qt::ISODateWithMs).isValid();
        if (day.isValid() && timeValid)
            return ExamDate(day);
    }
    QDateTime moment = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(trimmed, Qt::ISODate);
    if (moment.isValid())
        return ExamDate(moment);
    const QDate day = QDate::fromString(trimmed, Qt::ISODate);
    if (day.isValid())
        return ExamDate(day);
    return ExamDate(QDateTime::currentDateTime());
}

Result<QDate> ExamDate::value() const
{
    const QDate today = QDate::currentDate();
    if (!m_day.isValid() || m_day < today)
        return fail(ValidationFailure(u"تاريخ الامتحان يجب أن يكون في المستقبل"_s, u"exam_date_in_past"_s));
    if (m_day > today.addDays(maximumDaysAhead))
        return fail(ValidationFailure(u"تاريخ الامتحان يجب أن يكون خلال السنتين القادمتين"_s, u"exam_date_too_far"_s));
    return m_day;
}

bool matchesEmailPattern(const QString& text)
{
    // Anchored on the whole text: "$" alone would also accept a trailing line break.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+")));
    return pattern.match(text).hasMatch();
}

Result<QString> Email::value() const
{
    if (m_text.isEmpty())
        return fail(ValidationFailure(u"البريد الإلكتروني مطلوب"_s, u"required_field"_s));
    if (!matchesEmailPattern(m_text))
        return fail(ValidationFailure(u"البريد الإلكتروني غير صحيح"_s, u"invalid_email"_s));
    return m_text;
}

ExamTime ExamTime::parse(const QString& text)
{
    // Read in place, the stored "HH:mm" digit by digit: every exam of a list parses two clock times.
    const QStringView whole(text);
    if (whole.size() == 5 && whole[2] == u':') {
        const int hour = digitsAt(whole, 0, 2);
        const int minute = digitsAt(whole, 3, 2);
        if (hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59)
            return ExamTime(hour, minute);
    }
    const qsizetype colon = whole.indexOf(u':');
    if (colon < 0)
        return {};
    const QStringView rest = whole.mid(colon + 1);
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = whole.left(colon).toInt(&hourOk);
    const int minute = rest.left(rest.indexOf(u':')).toInt(&minuteOk);
    if (!hourOk || !minuteOk || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return {};
    return ExamTime(hour, minute);
}

QString ExamTime::toString() const
{
    return QStringLiteral("%1:%2").arg(m_hour, 2, 10, QChar(u'0')).arg(m_minute, 2, 10, QChar(u'0'));
}
