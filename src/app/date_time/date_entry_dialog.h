#pragma once

#include <optional>

#include "app/date_time/date_dialog_frame.h"

class QCalendarWidget;
class FormField;

// Picks one date on a calendar or by typing it; gives the date on "موافق", none otherwise. It is the
// list of a date field, and opens as one: the focus on the calendar's day, which Return or a
// double click chooses. Widgets: "dateCalendar", "dateTypingField".
class DateEntryDialog : public DateDialogFrame {
    Q_OBJECT
public:
    DateEntryDialog(const QDate& initialDate, const QDateTime& firstDate, const QDateTime& lastDate,
                    const QString& title, QWidget* parent);

    [[nodiscard]] std::optional<QDate> outcome() const { return m_outcome; }
    [[nodiscard]] QDate selectedDate() const { return m_selected; }

    // Reads the typed date: on success it becomes the selection and the calendar shows again.
    bool checkTypedDate();

protected:
    void focusFirstControl() override;
    void enterTyping() override;
    bool confirm() override;
    void updateModeButton() override;

private:
    void select(const QDate& date);

    QDate m_selected;
    std::optional<QDate> m_outcome;
    QCalendarWidget* m_calendar;
    FormField* m_field;
};
