#include "core/value_objects.h"

#include <QRegularExpression>

RequiredText::RequiredText(const QString& text, std::optional<int> maxLength)
    : m_text(text.trimmed()), m_maxLength(maxLength)
{
}

Result<QString> RequiredText::value() const
{
    if (m_text.isEmpty())
        return fail(ValidationFailure("هذا الحقل مطلوب", "required_field"));
    if (m_maxLength && m_text.size() > *m_maxLength)
        return fail(
            ValidationFailure("النص يجب أن يكون أقل من " + QString::number(*m_maxLength) + " حرف", "text_too_long"));
    return m_text;
}

Result<int> StudentCount::value() const
{
    if (m_count < 1)
        return fail(ValidationFailure("عدد الطلاب يجب أن يكون أكبر من صفر", "invalid_student_count"));
    if (m_count > maximum)
        return fail(ValidationFailure("عدد الطلاب يجب أن يكون أقل من 10000", "student_count_too_large"));
    return m_count;
}

ExamDate ExamDate::parse(const QString& text)
{
    const QString trimmed = text.trimmed();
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
        return fail(ValidationFailure("تاريخ الامتحان يجب أن يكون في المستقبل", "exam_date_in_past"));
    if (m_day > today.addDays(maximumDaysAhead))
        return fail(ValidationFailure("تاريخ الامتحان يجب أن يكون خلال السنتين القادمتين", "exam_date_too_far"));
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
        return fail(ValidationFailure("البريد الإلكتروني مطلوب", "required_field"));
    if (!matchesEmailPattern(m_text))
        return fail(ValidationFailure("البريد الإلكتروني غير صحيح", "invalid_email"));
    return m_text;
}

ExamTime ExamTime::parse(const QString& text)
{
    const QStringList parts = text.split(':');
    if (parts.size() < 2)
        return {};
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts[0].toInt(&hourOk);
    const int minute = parts[1].toInt(&minuteOk);
    if (!hourOk || !minuteOk || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return {};
    return {hour, minute};
}

QString ExamTime::toString() const
{
    return QStringLiteral("%1:%2").arg(m_hour, 2, 10, QChar('0')).arg(m_minute, 2, 10, QChar('0'));
}
