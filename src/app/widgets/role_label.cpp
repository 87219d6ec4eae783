/*
 * Creates wrapping labels tagged with a theme text role; the passive form also lets mouse events
 * pass through to the widget beneath.
 */
#include "app/widgets/role_label.h"
#include "app/widgets/wrapped_label.h"

#include <QLabel>

QLabel* roleLabel(const QString& text, const QString& role, QWidget* parent)
{
    auto* label = new WrappedLabel(text, parent);
    label->setProperty("textRole", role);
    return label;
}

QLabel* passiveRoleLabel(const QString& text, const QString& role, QWidget* parent)
{
    QLabel* label = roleLabel(text, role, parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
