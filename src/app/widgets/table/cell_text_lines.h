#pragma once

#include <QFont>
#include <QStringList>

#include "app/widgets/table/table_column.h"

// The lines a table cell's text is drawn on at a width, by its column's rule, and whether any of
// the text was left out (elided) to keep to it.
struct CellTextLines {
    QStringList lines;
    bool cut = false;
};

[[nodiscard]] CellTextLines cellTextLines(const QString& text, const QFont& font, int width, const CellLines& rule);

// The height of a text wrapped between words at a width, on as many lines as it takes (a
// cell's detail lines).
[[nodiscard]] int wrappedTextHeight(const QString& text, const QFont& font, int width);

// The narrowest a cell's text can be without breaking a word, or an unbroken line's kept part.
[[nodiscard]] int leastTextWidth(const QString& text, const QFont& font, const CellLines& rule);

// The direction a line reads in on its own, from its first strong letter: "Programming in C++"
// and "2026-12-17" left to right within a right-to-left table, "9 ص - 11 ص" right to left.
[[nodiscard]] Qt::LayoutDirection ownDirection(const QString& line);

// A cell's line as it is drawn: its text with the marks that keep its parts in order, and the
// direction it reads in. A name and what it names (the rule's `elidedBefore`) reads right to left
// with the name isolated; any other line in its own direction, a Latin name inside an Arabic line
// isolated ("مقدمة في C++" never reads "++C").
struct ShownLine {
    QString text;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};
[[nodiscard]] ShownLine shownLine(const QString& line, const CellLines& rule);

// A cell's text as its tooltip shows it: each line reads as the cell draws it, a right-to-left
// line led by a right-to-left mark, which a tooltip takes its line's direction from.
[[nodiscard]] QString shownToolTip(const QString& text, const CellLines& rule);
