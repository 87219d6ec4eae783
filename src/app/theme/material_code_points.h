#pragma once

#include <QStringView>

// The code point of the Material Icons glyph a Material name ("school", "delete") stands for: the
// font's own ligature of that name, so that the glyph is found in the font's character map with no
// text shaping. 0 for a name the font does not know.
[[nodiscard]] char32_t materialCodePoint(QStringView name);
