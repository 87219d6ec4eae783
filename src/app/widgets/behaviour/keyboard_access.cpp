#include "app/widgets/behaviour/keyboard_access.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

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

} // namespace

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        if (auto* area = qobject_cast<QScrollArea*>(watched))
            area->setFocusPolicy(Qt::NoFocus);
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
