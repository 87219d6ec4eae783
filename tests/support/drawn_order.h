#pragma once

#include <QString>
#include <QTextLayout>

// Where the characters of a one-line text stand once drawn in a paragraph of a direction, to
// check the order a reader sees rather than the order the text is stored in.

// The middle of the character at `index` as drawn.
inline qreal drawnMiddle(const QString& text, qsizetype index, Qt::LayoutDirection direction)
{
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    int at = static_cast<int>(index);
    const qreal leading = line.cursorToX(&at, QTextLine::Leading);
    at = static_cast<int>(index);
    return (leading + line.cursorToX(&at, QTextLine::Trailing)) / 2;
}

// Whether `part`, a left-to-right piece of `text`, is drawn in its written order: its first
// character stands left of its last.
inline bool drawnInWrittenOrder(const QString& text, const QString& part, Qt::LayoutDirection direction)
{
    const qsizetype start = text.indexOf(part);
    return start >= 0 && drawnMiddle(text, start, direction) < drawnMiddle(text, start + part.size() - 1, direction);
}
