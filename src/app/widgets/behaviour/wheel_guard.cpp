#include "app/widgets/behaviour/wheel_guard.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QWheelEvent>

namespace {

// The input a wheel event over the widget would change: the widget itself or the spin box whose
// line edit it is.
QWidget* valueInputAt(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    for (int depth = 0; widget && depth < 2; ++depth, widget = widget->parentWidget()) {
        if (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget))
            return widget;
    }
    return nullptr;
}

// Hands the wheel to the nearest scroll area around the input that still scrolls that way.
void scrollAround(QWidget* input, const QWheelEvent& wheel)
{
    for (QWidget* widget = input->parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            QWidget* viewport = area->viewport();
            QWheelEvent copy(viewport->mapFromGlobal(wheel.globalPosition()), wheel.globalPosition(),
                             wheel.pixelDelta(), wheel.angleDelta(), wheel.buttons(), wheel.modifiers(), wheel.phase(),
                             wheel.inverted(), wheel.source());
            QCoreApplication::sendEvent(viewport, &copy);
            if (copy.isAccepted())
                return;
        }
        if (widget->isWindow())
            return;
    }
}

} // namespace

bool WheelGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
        // The wheel would otherwise hand such an input the focus before the event reaches it.
        if (QWidget* input = valueInputAt(watched); input == watched && input->focusPolicy() == Qt::WheelFocus)
            input->setFocusPolicy(Qt::StrongFocus);
        break;
    case QEvent::Wheel:
        if (QWidget* input = valueInputAt(watched); input && !input->hasFocus()) {
            scrollAround(input, *static_cast<QWheelEvent*>(event));
            // Taken here, so the application does not hand it to the parents a second time.
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
