/*
 * Keeps two dates beside the text: the one the owner last gave (m_given) and the one the text
 * currently reads as (m_current), which also drives the weekday label. A user edit reparses the
 * text and emits dateChanged. The pick button opens the date dialog around today. A chosen date
 * rewrites the text and emits dateChanged explicitly, because a programmatic setText raises no
 * textEdited.
 */
#include "app/date_time/date_input_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "app/date_time/date_dialogs.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "core/date_time_texts.h"

DateInputField::DateInputField(const QString& label, const QString& hint, std::optional<QDate> value, QWidget* parent)
    : LabelledField(label, hint, appIcon(AppIcon::Calendar, AppTheme::grey), parent), m_given(value),
      m_weekday(new QLabel(this))
{
    m_weekday->setObjectName(QStringLiteral("weekdayText"));
    m_weekday->setProperty("textRole", QStringLiteral("weekday"));
    fieldRow()->insertWidget(1, m_weekday);
    setCurrent(value);
    // Only an empty text is filled, so any text already present stays as it is.
    if (value && lineEdit()->text().isEmpty())
        lineEdit()->setText(formatDateText(*value));
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        setCurrent(parseFlexibleDate(text));
        emit dateChanged(m_current);
    });
    connect(pickButton(), &QToolButton::clicked, this, &DateInputField::pickDate);
}

void DateInputField::setValue(const std::optional<QDate>& value)
{
    if (value == m_given)
        return;
    m_given = value;
    // When the text already reads as the new date, its own spelling, for instance Eastern digits,
    // is kept and nothing changes.
    if (parseFlexibleDate(lineEdit()->text()) == value && value)
        return;
    // A none value clears the date and the weekday but leaves the text untouched.
    setCurrent(value);
    if (value && formatDateText(*value) != lineEdit()->text())
        lineEdit()->setText(formatDateText(*value));
}

std::pair<QDateTime, QDateTime> DateInputField::pickerWindow(const QDateTime& now)
{
    // Each end lies 1825 calendar days from the moment's date, at the same clock time, so the
    // window spans 3650 days around it.
    return {QDateTime(now.date().addDays(-pickerWindowDays), now.time()),
            QDateTime(now.date().addDays(pickerWindowDays), now.time())};
}

void DateInputField::pickDate()
{
    const QDateTime now = QDateTime::currentDateTime();
    const auto [first, last] = pickerWindow(now);
    // Opens on the current date, or on today when there is none. A cancelled dialog changes
    // nothing.
    DateDialogs::showDateEntryDialog(this, m_current.value_or(now.date()), first, last, labelText(),
                                     [this](std::optional<QDate> chosen) {
                                         if (!chosen)
                                             return;
                                         setCurrent(chosen);
                                         lineEdit()->setText(formatDateText(*chosen));
                                         emit dateChanged(m_current);
                                     });
}

void DateInputField::setCurrent(const std::optional<QDate>& date)
{
    m_current = date;
    m_weekday->setText(date ? arabicWeekdayName(*date) : QString());
}
