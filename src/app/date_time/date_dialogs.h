#pragma once

#include <functional>
#include <optional>

#include <QDateTime>

#include "core/date_range.h"

class QWidget;
class DateEntryDialog;
class DateRangeEntryDialog;

// Opens the date dialogs over the parent's window; the handler receives the chosen value, or none
// when the dialog closed in any other way than "موافق".
struct DateDialogs {
    // The last day the period dialogs offer: 2030-01-01, or five years from today once that is
    // later, so the limit moves with time.
    [[nodiscard]] static QDateTime lastChoosableDay();

    static DateEntryDialog* showDateEntryDialog(QWidget* parent, const QDate& initialDate, const QDateTime& firstDate,
                                                const QDateTime& lastDate, const QString& title,
                                                std::function<void(std::optional<QDate>)> onClosed);
    static DateRangeEntryDialog* showDateRangeEntryDialog(QWidget* parent, const DateRange& initialRange,
                                                          const QDateTime& firstDate, const QDateTime& lastDate,
                                                          const QString& title,
                                                          std::function<void(std::optional<DateRange>)> onClosed);
};
