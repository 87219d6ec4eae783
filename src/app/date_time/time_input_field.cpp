#include "app/date_time/time_input_field.h"

#include <QLineEdit>
#include <QToolButton>

#include "app/date_time/time_picker_dialog.h"
#include "app/dialogs/open_modal.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "core/date_time_texts.h"

TimeInputField::TimeInputField(const QString& label, const QString& hint, QWidget* parent)
    : LabelledField(label, hint, appIcon(AppIcon::Clock, AppTheme::grey), parent)
{
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { emit timeChanged(parseTime(text)); });
    // A typed time that reads as one is shown as the hints and the exam lists write it ("9 ص").
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (const std::optional<QTime> typed = parseTime(lineEdit()->text()))
            showTime(*typed);
    });
    connect(pickButton(), &QToolButton::clicked, this, &TimeInputField::pickTime);
}

void TimeInputField::showTime(const QTime& time)
{
    const QString shown = formatArabicTime(time);
    if (lineEdit()->text() != shown)
        lineEdit()->setText(shown);
}

void TimeInputField::pickTime()
{
    // The picker starts at the time the field reads, however the text came there.
    const QTime start = parseTime(lineEdit()->text()).value_or(QTime::currentTime());
    openModal(new TimePickerDialog(QTime(start.hour(), start.minute()), this),
              std::function<void(std::optional<QTime>)>([this](std::optional<QTime> chosen) {
                  if (!chosen)
                      return;
                  showTime(*chosen);
                  emit timeChanged(chosen);
              }));
}
