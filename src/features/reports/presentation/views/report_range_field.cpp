/*
 * Shows the chosen date range on a button and opens the range dialog when asked. setRange stores
 * the range and refreshes the button text and placeholder style together. Clicks are only
 * re-emitted, and pick opens the dialog seeded from the current range.
 */
#include "features/reports/presentation/views/report_range_field.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/date_time/date_dialogs.h"
#include "app/theme/style_role.h"
#include "app/widgets/labelled_button.h"
#include "core/bidi_text.h"

using namespace Qt::StringLiterals;

namespace {

const QString dayFormat = u"yyyy-MM-dd"_s;

} // namespace

ReportRangeField::ReportRangeField(QWidget* parent)
    : QWidget(parent), m_button(labelledButton(textOf(std::nullopt), u"date_range"_s, u"field"_s, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button->setObjectName(u"rangeField"_s);
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &ReportRangeField::clicked);
    // Setting no range here also gives the button its placeholder style role, which the initial
    // text alone does not.
    setRange(std::nullopt);
}

QString ReportRangeField::textOf(const std::optional<DateRange>& range)
{
    if (!range)
        return u"اختر النطاق الزمني"_s;
    // Each formatted date is passed through leftToRight before being joined to the Arabic
    // connector.
    return leftToRight(range->start.toString(dayFormat)) + u" إلى "_s + leftToRight(range->end.toString(dayFormat));
}

void ReportRangeField::setRange(const std::optional<DateRange>& range)
{
    m_range = range;
    m_button->setText(textOf(range));
    setStyleRole(m_button, "placeholder", !range.has_value());
}

void ReportRangeField::pick(std::function<void(std::optional<DateRange>)> onClosed)
{
    const QDate today = QDate::currentDate();
    const DateRange initial = m_range.value_or(DateRange{QDateTime::currentDateTime().addDays(-30).date(), today});
    // The earliest choosable day is fixed in code; the latest comes from lastChoosableDay.
    DateDialogs::showDateRangeEntryDialog(this, initial, QDate(2020, 1, 1).startOfDay(),
                                          DateDialogs::lastChoosableDay(), u"اختر يدوياً أو من التقويم"_s,
                                          std::move(onClosed));
}
