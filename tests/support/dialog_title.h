#pragma once

#include <QLabel>

#include "support/shown_text.h"

// The title a kit dialog shows at its top ("dialogTitle"), its words without the marks of their
// reading order.
inline QString shownTitle(const QWidget* dialog)
{
    return withoutIsolates(
        dialog->findChild<QLabel*>(QStringLiteral("dialogTitle"), Qt::FindDirectChildrenOnly)->text());
}
