#pragma once

#include <QFont>
#include <QStringList>

#include "app/widgets/table_column.h"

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
