#pragma once

#include <optional>

#include <QTime>

#include "app/date_time/labelled_field.h"

// A typed or picked clock time. Every edit reports the time the text reads as, or none; a picked
// time, and a typed one once the typing ends, shows on the 12-hour clock as the exam lists write
// it ("9 ص", "9:30 م"), and a picked one is reported too. No validator of its own; the field does
// not report a time from a text it is given, though its picker opens there.
class TimeInputField : public LabelledField {
    Q_OBJECT
public:
    TimeInputField(const QString& label, const QString& hint, QWidget* parent = nullptr);

public slots:
    void pickTime();

signals:
    void timeChanged(std::optional<QTime> time);

private:
    void showTime(const QTime& time);
};
