#include "app/widgets/behaviour/keyboard_access.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "app/widgets/tab_stops.h"

namespace {

bool isReturn(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

// A push button that is a dialog's default or auto-default takes Return itself.
bool takesReturnItself(const QAbstractButton& button)
{
    const auto* push = qobject_cast<const QPushButton*>(&button);
    return push && (push->autoDefault() || push->isDefault());
}

// The focus the keyboard or the program moved; a click shows what it reached, and a window or a
// popup gives back a focus that was in view.
bool movedOnPurpose(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
           reason == Qt::OtherFocusReason;
}

} // namespace

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        if (auto* area = qobject_cast<QScrollArea*>(watched))
            area->setFocusPolicy(Qt::NoFocus);
    } else if (event->type() == QEvent::FocusIn) {
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && movedOnPurpose(static_cast<QFocusEvent*>(event)->reason()))
            bringIntoView(*widget);
    } else if (event->type() == QEvent::KeyPress) {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        const bool pressable = qobject_cast<QPushButton*>(watched) || qobject_cast<QToolButton*>(watched);
        if (pressable && button->isEnabled() && isReturn(*static_cast<QKeyEvent*>(event)) &&
            !takesReturnItself(*button)) {
            button->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
