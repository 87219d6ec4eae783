/*
 * Makes a one-pixel frame that the theme styles as a divider; the fixed side gives its thickness
 * and the layout stretches the other.
 */
#include "app/widgets/divider_line.h"

#include <QFrame>

QFrame* dividerLine(QWidget* parent, Qt::Orientation orientation)
{
    auto* line = new QFrame(parent);
    line->setProperty("surfaceRole", QStringLiteral("divider"));
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}
