/*
 * Implements the single-date dialog on the shared frame. A month calendar is the overview page and
 * a typed field is the typing page, and both write to one selected date. Calendar clicks update
 * the selection at once. Typed text updates it only after checkTypedDate accepts it, which also
 * returns to the calendar. confirm copies the selection to the outcome, checking the typed text
 * first when the typing page is open.
 */
#include "app/date_time/date_entry_dialog.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QVBoxLayout>

#include "app/date_time/date_texts_view.h"
#include "app/date_time/month_calendar.h"
#include "app/widgets/form/form_field.h"
#include "core/date_time_texts.h"

DateEntryDialog::DateEntryDialog(const QDate& initialDate, const QDateTime& firstDate, const QDateTime& lastDate,
                                 const QString& title, QWidget* parent)
    : DateDialogFrame(title, 340, firstDate, lastDate, parent), m_calendar(new MonthCalendar),
      m_field(dateTextField(QStringLiteral("سنة/شهر/يوم مثال: ") + dateExample(), nullptr))
{
    // std::clamp needs the first day to be no later than the last. An initial date outside the
    // window starts at the nearer end.
    m_selected = std::clamp(initialDate, firstDate.date(), lastDate.date());
    m_calendar->setDateRange(firstDate.date(), lastDate.date());
    m_calendar->setSelectedDate(m_selected);
    m_calendar->setFixedHeight(300);
    m_calendar->setObjectName(QStringLiteral("dateCalendar"));
    m_field->setObjectName(QStringLiteral("dateTypingField"));
    // Keeps the selection in step with every calendar click, so confirm needs no read of the
    // calendar.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] { m_selected = m_calendar->selectedDate(); });
    // The calendar keeps Return from the dialog's buttons.
    connect(m_calendar, &QCalendarWidget::activated, this, &DateEntryDialog::confirmAndClose);

    // The calendar and this page are made without a parent; the stack and this layout take them
    // over.
    auto* typing = new QWidget;
    auto* layout = new QVBoxLayout(typing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(boldLabel(QStringLiteral("أدخل التاريخ يدوياً:")));
    layout->addWidget(m_field);
    layout->addWidget(noteLabel(QStringLiteral("يدعم الأرقام الهندية (٠-٩) والعربية (0-9).\n"
                                               "يمكن استخدام الفواصل (/) أو (-) أو (.)")));
    layout->addStretch();
    connect(m_field, &FormField::submitted, this, &DateEntryDialog::checkTypedDate);
    setBodies(m_calendar, typing);
    updateModeButton();
}

void DateEntryDialog::focusFirstControl()
{
    m_calendar->setFocus(Qt::TabFocusReason);
}

bool DateEntryDialog::checkTypedDate()
{
    const std::optional<QDate> date =
        checkDateField(m_field, QStringLiteral("التاريخ مطلوب"), QStringLiteral("التاريخ خارج النطاق المسموح به"));
    if (!date)
        return false;
    select(*date);
    showTyping(false);
    return true;
}

void DateEntryDialog::enterTyping()
{
    // Typing starts from the current selection, with any error from an earlier try cleared.
    m_field->setText(formatDateText(m_selected));
    m_field->setError(std::nullopt);
    showTyping(true);
}

bool DateEntryDialog::confirm()
{
    // On the calendar page the selection already lies within the calendar's range, so only typed
    // text needs checking.
    if (isTyping() && !checkTypedDate())
        return false;
    m_outcome = m_selected;
    return true;
}

void DateEntryDialog::updateModeButton()
{
    setModeButton(isTyping(), QStringLiteral("الفحص اليدوي (كتابة)"), QStringLiteral("العودة للتقويم"));
}

void DateEntryDialog::select(const QDate& date)
{
    m_selected = date;
    m_calendar->setSelectedDate(date);
}
