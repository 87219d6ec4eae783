#include "app/date_time/date_range_calendar_dialog.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/date_time/date_texts_view.h"

using namespace Qt::StringLiterals;

DateRangeCalendarDialog::DateRangeCalendarDialog(const DateRange& initialRange, const QDate& firstDate,
                                                 const QDate& lastDate, QWidget* parent)
    : CentredDialog(parent), m_start(monthCalendar(this)), m_end(monthCalendar(this))
{
    setWindowTitle(u"اختر الفترة من التقويم"_s);
    for (QCalendarWidget* calendar : {m_start, m_end}) {
        calendar->setDateRange(firstDate, lastDate);
    }
    m_start->setSelectedDate(initialRange.start);
    m_end->setMinimumDate(std::max(firstDate, m_start->selectedDate()));
    m_end->setSelectedDate(initialRange.end);
    connect(m_start, &QCalendarWidget::selectionChanged, this,
            [this, firstDate] { m_end->setMinimumDate(std::max(firstDate, m_start->selectedDate())); });

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("موافق"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("إلغاء"), QDialogButtonBox::RejectRole)->setProperty("buttonKind", u"text"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        m_outcome = DateRange{m_start->selectedDate(), m_end->selectedDate()};
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("من"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("إلى"), this), 0, 1);
    layout->addWidget(m_start, 1, 0);
    layout->addWidget(m_end, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
}
