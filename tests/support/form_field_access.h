#pragma once

#include <QLabel>

// The length counter under a form input ("7/50"), empty while it is hidden.
inline QString shownCounter(const QWidget* field)
{
    const auto* counter = field->findChild<QLabel*>(QStringLiteral("fieldCounter"));
    return counter->isHidden() ? QString() : counter->text();
}
