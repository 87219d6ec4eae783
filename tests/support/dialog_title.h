#pragma once

#include <QLabel>

// The title a kit dialog shows at its top ("dialogTitle").
inline QString shownTitle(const QWidget* dialog)
{
    return dialog->findChild<QLabel*>(QStringLiteral("dialogTitle"), Qt::FindDirectChildrenOnly)->text();
}
