#include "app/date_time/date_texts_view.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTextCharFormat>

#include "app/widgets/form_field.h"

QString invalidDateText()
{
    return QStringLiteral("تنسيق غير صالح. مثال: 12/05/2024");
}

QLabel* boldLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setProperty("textRole", QStringLiteral("strong"));
    return label;
}

QLabel* noteLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setProperty("textRole", QStringLiteral("note"));
    return label;
}

FormField* dateTextField(const QString& hint, QWidget* parent)
{
    return new FormField({.hint = hint, .icon = AppIcon::Calendar, .compact = true}, parent);
}

QLocale westernDigitsArabic()
{
    // Libya's Arabic: the month names of Egypt's, the Saturday week start, Western digits.
    return QLocale(QLocale::Arabic, QLocale::Libya);
}

QCalendarWidget* monthCalendar(QWidget* parent)
{
    auto* calendar = new QCalendarWidget(parent);
    calendar->setLocale(westernDigitsArabic());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setAccessibleName(QStringLiteral("التقويم"));
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        calendar->setWeekdayTextFormat(Qt::DayOfWeek(day), QTextCharFormat());
    // Under the program's style sheet the day columns would otherwise keep a minimum wider than
    // the dialogs.
    if (auto* days = calendar->findChild<QTableView*>()) {
        days->setAccessibleName(QStringLiteral("أيام الشهر"));
        days->horizontalHeader()->setMinimumSectionSize(20);
        days->verticalHeader()->setMinimumSectionSize(20);
    }
    return calendar;
}
