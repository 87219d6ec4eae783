/*
 * Catches each tooltip request; when rightToLeftShown changes the tip, it shows the changed text
 * itself and consumes the event, and otherwise Qt shows the tip as usual.
 */
#include "app/widgets/behaviour/mixed_text_tool_tips.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "core/bidi_text.h"

bool MixedTextToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QString tip = widget->toolTip();
    const QString shown = rightToLeftShown(tip);
    if (shown == tip)
        return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shown, widget, QRect(), widget->toolTipDuration());
    return true;
}
