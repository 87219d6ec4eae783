/*
 * Tells whether a key press is Alt+Down or a bare F4; the keypad flag is dropped, so the keypad's
 * Down arrow counts too.
 */
#include "app/widgets/form/drop_down_keys.h"

#include <QKeyEvent>

bool opensDropDown(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Down && modifiers == Qt::AltModifier) ||
           (key.key() == Qt::Key_F4 && modifiers == Qt::NoModifier);
}
