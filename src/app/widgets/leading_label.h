#pragma once

#include <QApplication>
#include <QLabel>

// Keeps a label's text on the leading edge of the window even when the text itself runs left to
// right (an e-mail in a right-to-left page), where QLabel would follow the text's own direction.
inline void alignToLeadingEdge(QLabel* label)
{
    const bool rightToLeft = QApplication::layoutDirection() == Qt::RightToLeft;
    label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
}
