/*
 * Shared texts and widgets for the date dialogs: the format example, the invalid-format message
 * built from it, two styled labels, the compact date field and a locale.
 */
#include "app/date_time/date_texts_view.h"

#include <QLabel>

#include "app/widgets/form/form_field.h"

QString dateExample()
{
    return QStringLiteral("2024/05/12");
}

QString invalidDateText()
{
    // Built from dateExample, so the message and the field hints show the same example.
    return QStringLiteral("تنسيق غير صالح. مثال: ") + dateExample();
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
