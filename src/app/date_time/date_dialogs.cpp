/*
 * Opens each date dialog modally and hands its result to the caller's handler; the latest day the
 * period dialogs offer is also worked out here.
 */
#include "app/date_time/date_dialogs.h"

#include "app/date_time/date_entry_dialog.h"
#include "app/date_time/date_range_entry_dialog.h"
#include "app/dialogs/open_modal.h"

QDateTime DateDialogs::lastChoosableDay()
{
    const QDate fixedLimit(2030, 1, 1);
    // The five years are added as calendar years, and the later of the two days is taken at its
    // first moment. Because the window's end is compared as an instant, that whole day stays
    // choosable.
    return std::max(fixedLimit, QDate::currentDate().addYears(5)).startOfDay();
}

DateEntryDialog* DateDialogs::showDateEntryDialog(QWidget* parent, const QDate& initialDate, const QDateTime& firstDate,
                                                  const QDateTime& lastDate, const QString& title,
                                                  std::function<void(std::optional<QDate>)> onClosed)
{
    // The dialog is made with the caller's parent and passed to openModal together with the
    // handler; whatever openModal returns for it is passed back.
    return openModal(new DateEntryDialog(initialDate, firstDate, lastDate, title, parent), std::move(onClosed));
}

DateRangeEntryDialog* DateDialogs::showDateRangeEntryDialog(QWidget* parent, const DateRange& initialRange,
                                                            const QDateTime& firstDate, const QDateTime& lastDate,
                                                            const QString& title,
                                                            std::function<void(std::optional<DateRange>)> onClosed)
{
    return openModal(new DateRangeEntryDialog(initialRange, firstDate, lastDate, title, parent), std::move(onClosed));
}
