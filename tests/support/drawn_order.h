#pragma once

#include <memory>

#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <QTextLayout>

// Where the characters of a one-line text stand once drawn in a paragraph of a direction, to
// check the order a reader sees rather than the order the text is stored in.

// The middle of the glyph drawn for the character at `index`. Taken from the glyphs themselves:
// the cursor positions of a character beside a change of direction are those of the run beside it.
// A one-line text laid out in a paragraph of `direction`, its line the layout's first.
inline std::unique_ptr<QTextLayout> laidOutLine(const QString& text, Qt::LayoutDirection direction,
                                                const QFont& font = QFont())
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout->setTextOption(option);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

inline qreal drawnMiddle(const QString& text, qsizetype index, Qt::LayoutDirection direction)
{
    const auto layout = laidOutLine(text, direction);
    const QList<QGlyphRun> runs = layout->lineAt(0).glyphRuns(static_cast<int>(index), 1);
    return runs.isEmpty() ? -1 : runs.first().boundingRect().center().x();
}

// Whether `part`, a left-to-right piece of `text`, is drawn in its written order: its first
// character stands left of its last.
inline bool drawnInWrittenOrder(const QString& text, const QString& part, Qt::LayoutDirection direction)
{
    const qsizetype start = text.indexOf(part);
    return start >= 0 && drawnMiddle(text, start, direction) < drawnMiddle(text, start + part.size() - 1, direction);
}

// Whether `part` reads right to left: its first character stands right of its last ("21 - 40"
// drawn with 21 on the right).
inline bool drawnRightToLeft(const QString& text, const QString& part, Qt::LayoutDirection direction)
{
    const qsizetype start = text.indexOf(part);
    return start >= 0 && drawnMiddle(text, start, direction) > drawnMiddle(text, start + part.size() - 1, direction);
}

// Whether `part` stands between the quotation marks around it as a reader of a right-to-left line
// sees them: the opening mark on its right, the closing one on its left.
inline bool drawnBetweenQuotes(const QString& text, const QString& part, Qt::LayoutDirection direction)
{
    const qsizetype start = text.indexOf(part);
    const qsizetype opening = start > 0 ? text.lastIndexOf(u'"', start - 1) : -1;
    const qsizetype closing = start >= 0 ? text.indexOf(u'"', start + part.size()) : -1;
    if (opening < 0 || closing < 0)
        return false;
    const qreal first = drawnMiddle(text, start, direction);
    const qreal last = drawnMiddle(text, start + part.size() - 1, direction);
    return drawnMiddle(text, opening, direction) > qMax(first, last) &&
           drawnMiddle(text, closing, direction) < qMin(first, last);
}
