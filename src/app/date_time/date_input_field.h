#pragma once

#include <optional>

#include <QDateTime>

#include "app/date_time/labelled_field.h"

class QLabel;

// A typed or picked date with its Arabic weekday. Every edit reports the date the text reads as,
// or none while it reads as no date; a picked date is reported too. No validator of its own.
class DateInputField : public LabelledField {
    Q_OBJECT
public:
    static constexpr int pickerWindowDays = 1825;

    DateInputField(const QString& label, const QString& hint, std::optional<QDate> value = std::nullopt,
                   QWidget* parent = nullptr);

    [[nodiscard]] std::optional<QDate> currentDate() const { return m_current; }
    // A new value from the owner; the text changes only when it does not already read as it.
    void setValue(const std::optional<QDate>& value);

    // The picker's window around a moment, in calendar days, keeping the time of day.
    [[nodiscard]] static std::pair<QDateTime, QDateTime> pickerWindow(const QDateTime& now);

public slots:
    void pickDate();

signals:
    void dateChanged(std::optional<QDate> date);

private:
    void setCurrent(const std::optional<QDate>& date);

    std::optional<QDate> m_current;
    std::optional<QDate> m_given;
    QLabel* m_weekday;
};
