#pragma once

#include <optional>

#include "app/dialogs/centred_dialog.h"
#include "core/date_range.h"

class MonthCalendar;

// Picks a period on two month calendars, limited to a window of days; the end never lies
// before the start.
class DateRangeCalendarDialog : public CentredDialog {
    Q_OBJECT
public:
    DateRangeCalendarDialog(const DateRange& initialRange, const QDate& firstDate, const QDate& lastDate,
                            QWidget* parent);

    [[nodiscard]] std::optional<DateRange> outcome() const { return m_outcome; }

private:
    MonthCalendar* m_start;
    MonthCalendar* m_end;
    std::optional<DateRange> m_outcome;
};
