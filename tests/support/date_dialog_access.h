#pragma once

#include <QPushButton>
#include <QToolButton>

#include "app/widgets/form/form_field.h"

// What a test presses and types in a date dialog: the frame's buttons and a period's two ends.
inline void clickDateMode(const QWidget* dialog)
{
    dialog->findChild<QToolButton*>(QStringLiteral("modeButton"))->click();
}
inline void clickDateOk(const QWidget* dialog)
{
    dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
}
inline void clickDateCancel(const QWidget* dialog)
{
    dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
}
inline FormField* rangeStartField(const QWidget* dialog)
{
    return dialog->findChild<FormField*>(QStringLiteral("rangeStartField"));
}
inline FormField* rangeEndField(const QWidget* dialog)
{
    return dialog->findChild<FormField*>(QStringLiteral("rangeEndField"));
}
