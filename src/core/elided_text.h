#pragma once

#include <QString>

// How much of a stored text a table cell shows: more is never laid out, so a name of millions of
// characters costs a page no more than a long one.
inline constexpr qsizetype shownCellLength = 1000;

// How much of a stored name a choice list shows: a list measures every one of its texts for its
// width, so a name of millions of characters would hold the page it is on.
inline constexpr qsizetype shownChoiceLength = 200;

// The text up to `limit` characters, with "…" after it when it goes on; a surrogate pair is never
// cut in two.
[[nodiscard]] QString elidedText(const QString& text, qsizetype limit);
