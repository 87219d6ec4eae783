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
    static DateEntryDialog* showDateEntryDialog(QWidget* parent, const QDate& initialDate, const QDateTime& firstDate,
                                                const QDateTime& lastDate, const QString& title,
                                                std::function<void(std::optional<QDate>)> onClosed);
    static DateRangeEntryDialog* showDateRangeEntryDialog(QWidget* parent, const DateRange& initialRange,
                                                          const QDateTime& firstDate, const QDateTime& lastDate,
                                                          const QString& title,
                                                          std::function<void(std::optional<DateRange>)> onClosed);
};
