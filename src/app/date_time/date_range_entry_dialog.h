#pragma once

#include <optional>

#include "app/date_time/date_dialog_frame.h"
#include "core/date_range.h"

class QLabel;
class FormField;

// Picks a period from a summary with a calendar or by typing both ends; gives the period on
// "موافق", none otherwise. The initial period is kept as given, even outside the window. The typed
// ends are "rangeStartField" and "rangeEndField".
class DateRangeEntryDialog : public DateDialogFrame {
    Q_OBJECT
public:
    DateRangeEntryDialog(const DateRange& initialRange, const QDateTime& firstDate, const QDateTime& lastDate,
                         const QString& title, QWidget* parent);

    [[nodiscard]] std::optional<DateRange> outcome() const { return m_outcome; }

    bool checkTypedRange();
    // Opens the calendar picker; a chosen period replaces the current one.
    void pickFromCalendar();

protected:
    void enterTyping() override;
    bool confirm() override;
    void updateModeButton() override;

private:
    [[nodiscard]] QWidget* buildSummary();
    [[nodiscard]] QWidget* buildTyping();
    void setRange(const DateRange& range);

    DateRange m_range;
    std::optional<DateRange> m_outcome;
    QLabel* m_startText = nullptr;
    QLabel* m_endText = nullptr;
    FormField* m_startField = nullptr;
    FormField* m_endField = nullptr;
};
