/*
 * Installs one application-wide filter that shows widget tooltips through rightToLeftShown without
 * changing the tooltips themselves.
 */
#include "app/widgets/mixed_text_tool_tips.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "core/bidi_text.h"

void MixedTextToolTips::install(QCoreApplication& application)
{
    // A filter already parented to the application means install ran before, so none is added.
    if (!application.findChild<MixedTextToolTips*>(QString(), Qt::FindDirectChildrenOnly))
        application.installEventFilter(new MixedTextToolTips(&application));
}

bool MixedTextToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QString tip = widget->toolTip();
    const QString shown = rightToLeftShown(tip);
    // Unchanged text goes to Qt's normal tooltip; a changed one is shown here and the event
    // consumed.
    if (shown == tip)
        return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shown, widget, QRect(), widget->toolTipDuration());
    return true;
}
