#pragma once

#include <optional>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include "core/value_object.h"

// A required text, trimmed when built, with an optional maximum length in UTF-16 code units.
class RequiredText : public ValueObject<QString> {
public:
    explicit RequiredText(const QString& text = {}, std::optional<int> maxLength = std::nullopt);

    [[nodiscard]] Result<QString> value() const override;
    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] std::optional<int> maxLength() const { return m_maxLength; }
    [[nodiscard]] QString toString() const { return m_text; }

    bool operator==(const RequiredText&) const = default;

private:
    QString m_text;
    std::optional<int> m_maxLength;
};

// A whole number of students from 1 to 10000.
class StudentCount : public ValueObject<int> {
public:
    static constexpr int maximum = 10000;

    explicit StudentCount(int count = 0) : m_count(count) {}

    [[nodiscard]] Result<int> value() const override;
    [[nodiscard]] int raw() const { return m_count; }
    [[nodiscard]] QString toString() const { return QString::number(m_count); }

    bool operator==(const StudentCount&) const = default;

private:
    int m_count;
};

// The calendar day of an exam, from today to 730 calendar days ahead (checked against the day of
// each read).
class ExamDate : public ValueObject<QDate> {
public:
    static constexpr int maximumDaysAhead = 730;

    explicit ExamDate(const QDateTime& moment) : m_day(moment.toLocalTime().date()) {}
    explicit ExamDate(const QDate& day = {}) : m_day(day) {}

    // An ISO-8601 date or date-time; text that does not read gives the current day.
    [[nodiscard]] static ExamDate parse(const QString& text);

    [[nodiscard]] Result<QDate> value() const override;
    [[nodiscard]] const QDate& day() const { return m_day; }
    [[nodiscard]] QString toString() const { return m_day.toString(QStringLiteral("yyyy-MM-dd")); }

    bool operator==(const ExamDate&) const = default;

private:
    QDate m_day;
};

// Whether the whole text is an e-mail address: local part, "@", domain, of the characters
// [a-zA-Z0-9._%+-] and [a-zA-Z0-9.-]; nothing is trimmed.
[[nodiscard]] bool matchesEmailPattern(const QString& text);

// A trimmed, lower-cased e-mail address.
class Email : public ValueObject<QString> {
public:
    explicit Email(const QString& text = {}) : m_text(text.trimmed().toLower()) {}

    [[nodiscard]] Result<QString> value() const override;
    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] QString toString() const { return m_text; }

    bool operator==(const Email&) const = default;

private:
    QString m_text;
};

// A clock time (hour 0 to 23, minute 0 to 59); always valid.
class ExamTime : public ValueObject<QTime> {
public:
    ExamTime() = default; // 00:00
    explicit ExamTime(int hour, int minute = 0) : m_hour(hour), m_minute(minute) {}

    // "H:M" text; anything that does not read as a clock time gives 00:00.
    [[nodiscard]] static ExamTime parse(const QString& text);

    [[nodiscard]] Result<QTime> value() const override { return QTime(m_hour, m_minute); }
    [[nodiscard]] int hour() const { return m_hour; }
    [[nodiscard]] int minute() const { return m_minute; }
    [[nodiscard]] int minutesOfDay() const { return m_hour * 60 + m_minute; }
    [[nodiscard]] QString toString() const;

    bool operator==(const ExamTime&) const = default;

private:
    int m_hour = 0;
    int m_minute = 0;
};
