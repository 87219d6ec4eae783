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
    connect(pickButton(), &QToolButton::clicked, this, &TimeInputField::pickTime);
}

void TimeInputField::pickTime()
{
    // The picker starts at the time the field reads, however the text came there.
    const QTime start = parseTime(lineEdit()->text()).value_or(QTime::currentTime());
    openModal(new TimePickerDialog(QTime(start.hour(), start.minute()), this),
              std::function<void(std::optional<QTime>)>([this](std::optional<QTime> chosen) {
                  if (!chosen)
                      return;
                  lineEdit()->setText(formatTime(*chosen));
                  emit timeChanged(chosen);
              }));
}
