#pragma once

#include <optional>

#include "app/dialogs/centred_dialog.h"
#include <QTime>

class QTimeEdit;

// Picks a clock time on the 12-hour clock with the Arabic marks. Widget: "timeEdit".
class TimePickerDialog : public CentredDialog {
    Q_OBJECT
public:
    TimePickerDialog(const QTime& initialTime, QWidget* parent);

    [[nodiscard]] std::optional<QTime> outcome() const { return m_outcome; }

private:
    QTimeEdit* m_edit;
    std::optional<QTime> m_outcome;
};
