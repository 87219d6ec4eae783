/*
 * Implements the period dialog on the shared frame. The overview page shows the current period's
 * two ends and opens the two-calendar picker; the typing page has one field for each end. m_range
 * holds the period, and both the picker's result and an accepted typed pair go through setRange,
 * which also updates the summary labels. confirm copies m_range to the outcome, checking the typed
 * fields first when that page is open.
 */
#include "app/date_time/date_range_entry_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/date_time/date_range_calendar_dialog.h"
#include "app/date_time/date_texts_view.h"
#include "app/dialogs/open_modal.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/form/form_field.h"
#include "core/date_time_texts.h"

namespace {

// These labels are made without a parent; the layout that receives them takes them over.
QLabel* greyLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setProperty("textRole", QStringLiteral("caption"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* dateLabel()
{
    auto* label = new QLabel;
    label->setProperty("textRole", QStringLiteral("rangeDate"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

DateRangeEntryDialog::DateRangeEntryDialog(const DateRange& initialRange, const QDateTime& firstDate,
                                           const QDateTime& lastDate, const QString& title, QWidget* parent)
    : DateDialogFrame(title, 360, firstDate, lastDate, parent), m_range(initialRange)
{
    // The summary must be added first, because index 0 is the overview. setRange runs afterwards,
    // once buildSummary has created the labels it writes to.
    setBodies(buildSummary(), buildTyping());
    setRange(initialRange);
    updateModeButton();
}

QWidget* DateRangeEntryDialog::buildSummary()
{
    auto* summary = new QWidget;
    m_startText = dateLabel();
    m_endText = dateLabel();
    auto* arrow = new QLabel;
    arrow->setPixmap(appIconPixmap(AppIcon::ArrowForward, AppTheme::grey));
    auto* row = new QGridLayout;
    // Each heading sits right over its date rather than at the column's spacing.
    row->setVerticalSpacing(4);
    row->addWidget(greyLabel(QStringLiteral("من")), 0, 0);
    row->addWidget(m_startText, 1, 0);
    // The arrow spans both rows in the middle column, centred beside the headings and the dates.
    row->addWidget(arrow, 0, 1, 2, 1, Qt::AlignCenter);
    row->addWidget(greyLabel(QStringLiteral("إلى")), 0, 2);
    row->addWidget(m_endText, 1, 2);

    auto* openCalendar =
        new QPushButton(appIcon(AppIcon::Calendar, AppTheme::onPrimary), QStringLiteral("فتح التقويم"));
    openCalendar->setObjectName(QStringLiteral("openCalendarButton"));
    connect(openCalendar, &QPushButton::clicked, this, &DateRangeEntryDialog::pickFromCalendar);

    auto* layout = new QVBoxLayout(summary);
    layout->setContentsMargins(0, 24, 0, 24);
    layout->setSpacing(24);
    layout->addLayout(row);
    layout->addWidget(openCalendar, 0, Qt::AlignHCenter);
    return summary;
}

QWidget* DateRangeEntryDialog::buildTyping()
{
    auto* typing = new QWidget;
    m_startField = dateTextField(QStringLiteral("مثال: ") + dateExample(), typing);
    m_endField = dateTextField(QStringLiteral("مثال: 2024/05/20"), typing);
    m_startField->setObjectName(QStringLiteral("rangeStartField"));
    m_endField->setObjectName(QStringLiteral("rangeEndField"));
    // Named by what they hold, as the summary heads them, not by their examples.
    m_startField->lineEdit()->setAccessibleName(QStringLiteral("من"));
    m_endField->lineEdit()->setAccessibleName(QStringLiteral("إلى"));
    auto* layout = new QVBoxLayout(typing);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(boldLabel(QStringLiteral("تاريخ البداية:")));
    layout->addWidget(m_startField);
    layout->addSpacing(8);
    layout->addWidget(boldLabel(QStringLiteral("تاريخ النهاية:")));
    layout->addWidget(m_endField);
    layout->addSpacing(8);
    layout->addWidget(noteLabel(QStringLiteral("يدعم الأرقام الهندية (٠-٩) والعربية (0-9). و الفواصل (/)، (-)، (.)")));
    // Enter in either field checks both fields.
    for (FormField* field : {m_startField, m_endField})
        connect(field, &FormField::submitted, this, &DateRangeEntryDialog::checkTypedRange);
    return typing;
}

bool DateRangeEntryDialog::checkTypedRange()
{
    const QString outside = QStringLiteral("خارج النطاق المسموح به");
    // Both fields are checked before either result is tested, so an error shows under each bad
    // field at the same time.
    const std::optional<QDate> start = checkDateField(m_startField, QStringLiteral("تاريخ البداية مطلوب"), outside);
    const std::optional<QDate> end = checkDateField(m_endField, QStringLiteral("تاريخ النهاية مطلوب"), outside);
    if (!start || !end)
        return false;
    // Equal ends pass and give a one-day period. Only a start after the end is refused, with an
    // error shown under each field.
    if (*start > *end) {
        m_startField->setError(QStringLiteral("يجب أن يكون تاريخ البداية قبل النهاية"));
        m_endField->setError(QStringLiteral("يجب أن يكون تاريخ النهاية بعد البداية"));
        return false;
    }
    setRange({*start, *end});
    showTyping(false);
    return true;
}

void DateRangeEntryDialog::pickFromCalendar()
{
    // The picker gets the window's dates and the current period, which may lie outside that
    // window.
    auto* picker = new DateRangeCalendarDialog(m_range, m_firstDate.date(), m_lastDate.date(), this);
    // The handler is wrapped in a std::function so that its result type is named. A cancelled
    // picker leaves the period unchanged.
    openModal(picker, std::function<void(std::optional<DateRange>)>([this](std::optional<DateRange> chosen) {
                  if (chosen)
                      setRange(*chosen);
              }));
}

void DateRangeEntryDialog::enterTyping()
{
    // Both fields start from the current period, with any earlier errors cleared.
    m_startField->setText(formatDateText(m_range.start));
    m_endField->setText(formatDateText(m_range.end));
    m_startField->setError(std::nullopt);
    m_endField->setError(std::nullopt);
    showTyping(true);
}

bool DateRangeEntryDialog::confirm()
{
    // On the summary page the current period is given as it is, without a window check.
    if (isTyping() && !checkTypedRange())
        return false;
    m_outcome = m_range;
    return true;
}

void DateRangeEntryDialog::updateModeButton()
{
    setModeButton(isTyping(), QStringLiteral("الإدخال اليدوي كتاباً"), QStringLiteral("العودة للملخص"));
}

void DateRangeEntryDialog::setRange(const DateRange& range)
{
    m_range = range;
    m_startText->setText(formatDateText(range.start));
    m_endText->setText(formatDateText(range.end));
}
