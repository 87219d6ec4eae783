/*
 * Shows a start calendar and an end calendar side by side, both limited to the given days. The end
 * calendar's minimum is kept at the later of the first day and the start's selection. The period
 * is recorded only when the confirm button is pressed, taken from both calendars' selections at
 * that moment.
 */
#include "app/date_time/date_range_calendar_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/date_time/month_calendar.h"
#include "app/widgets/common_texts.h"

using namespace Qt::StringLiterals;

DateRangeCalendarDialog::DateRangeCalendarDialog(const DateRange& initialRange, const QDate& firstDate,
                                                 const QDate& lastDate, QWidget* parent)
    : CentredDialog(parent), m_start(new MonthCalendar(this)), m_end(new MonthCalendar(this))
{
    setWindowTitle(u"اختر الفترة من التقويم"_s);
    m_start->setObjectName(u"rangeStartCalendar"_s);
    m_end->setObjectName(u"rangeEndCalendar"_s);
    m_start->nameAfter(u"من"_s);
    m_end->nameAfter(u"إلى"_s);
    for (MonthCalendar* calendar : {m_start, m_end}) {
        calendar->setDateRange(firstDate, lastDate);
    }
    m_start->setSelectedDate(initialRange.start);
    // The end's minimum follows the start before the end's initial date is applied, so that date
    // is set against the narrowed range.
    m_end->setMinimumDate(std::max(firstDate, m_start->selectedDate()));
    m_end->setSelectedDate(initialRange.end);
    // When a new start passes the end, raising the minimum moves the end's selection up to it, as
    // QCalendarWidget does with a selection below its minimum.
    connect(m_start, &QCalendarWidget::selectionChanged, this,
            [this, firstDate] { m_end->setMinimumDate(std::max(firstDate, m_start->selectedDate())); });

    // As on the other date dialogs: "إلغاء" as text, "موافق" the one raised button.
    auto* cancel = new QPushButton(CommonTexts::cancel, this);
    cancel->setObjectName(u"cancelButton"_s);
    cancel->setProperty("buttonKind", u"text"_s);
    auto* ok = new QPushButton(u"موافق"_s, this);
    ok->setObjectName(u"okButton"_s);
    // Made the default button, so Return in the dialog confirms.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        m_outcome = DateRange{m_start->selectedDate(), m_end->selectedDate()};
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);

    // The headings go on row 0 and the calendars on row 1; the buttons span both columns on row 2.
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("من"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("إلى"), this), 0, 1);
    layout->addWidget(m_start, 1, 0);
    layout->addWidget(m_end, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
}
