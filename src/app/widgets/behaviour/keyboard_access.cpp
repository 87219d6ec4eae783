#include "app/widgets/behaviour/keyboard_access.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "app/widgets/form/drop_down_keys.h"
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

// A button drawn as a field opens a picker, as a drop-down opens its list.
bool opensPicker(const QAbstractButton& button)
{
    const QString kind = button.property("buttonKind").toString();
    return kind == u"field" || kind == u"periodPicker";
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
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (pressable && button->isEnabled() &&
            ((isReturn(key) && !takesReturnItself(*button)) || (opensDropDown(key) && opensPicker(*button)))) {
            button->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
