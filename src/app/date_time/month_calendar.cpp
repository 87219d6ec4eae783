#include "app/date_time/month_calendar.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>

#include "app/date_time/date_texts_view.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"

namespace {

constexpr int dayRingWidth = 2;

} // namespace

MonthCalendar::MonthCalendar(QWidget* parent) : QCalendarWidget(parent), m_days(findChild<QTableView*>())
{
    setLocale(westernDigitsArabic());
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setAccessibleName(QStringLiteral("التقويم"));
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        setWeekdayTextFormat(Qt::DayOfWeek(day), QTextCharFormat());
    // Under the program's style sheet the day columns would otherwise keep a minimum wider than
    // the dialogs.
    m_days->setAccessibleName(QStringLiteral("أيام الشهر"));
    m_days->horizontalHeader()->setMinimumSectionSize(20);
    m_days->verticalHeader()->setMinimumSectionSize(20);
    setMonthArrows();
}

void MonthCalendar::nameAfter(const QString& which)
{
    setAccessibleName(QStringLiteral("التقويم: ") + which);
    m_days->setAccessibleName(QStringLiteral("أيام الشهر: ") + which);
}

// The calendar sets the style's arrows again whenever its direction changes.
bool MonthCalendar::event(QEvent* event)
{
    const bool handled = QCalendarWidget::event(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        setMonthArrows();
    return handled;
}

// The month before lies at the start of the reading order: at the right in right to left.
void MonthCalendar::setMonthArrows()
{
    const QColor colour = AppTheme::onPrimary;
    const bool rightToLeft = isRightToLeft();
    if (auto* before = findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"))) {
        before->setIcon(materialIcon(rightToLeft ? u"chevron_right" : u"chevron_left", colour));
        before->setToolTip(QStringLiteral("الشهر السابق"));
    }
    if (auto* after = findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"))) {
        after->setIcon(materialIcon(rightToLeft ? u"chevron_left" : u"chevron_right", colour));
        after->setToolTip(QStringLiteral("الشهر التالي"));
    }
}

void MonthCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    QCalendarWidget::paintCell(painter, rect, date);
    if (date != selectedDate() || !m_days->hasFocus())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(AppTheme::focus, dayRingWidth));
    painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    // A white line inside parts the ring from the chosen day's fill.
    painter->setPen(QPen(AppTheme::onPrimary, 1));
    painter->drawRect(QRectF(rect).adjusted(2.5, 2.5, -2.5, -2.5));
    painter->restore();
}
