#!/usr/bin/python3
"""Writes src/app/theme/material_code_points.cpp, the icon names of the Material Icons font.

Each name is a ligature of assets/fonts/MaterialIcons-Regular.ttf: the letters that the font's GSUB
table joins into one glyph, and the code point that its character map gives that glyph. Run from the
repository root after replacing the font: /usr/bin/python3 scripts/generate_material_code_points.py
The generated file is committed; the build does not run this script. Given a folder, it writes the
file there instead (the CI compares it with the committed one). Needs Debian's python3-fonttools.
"""
import pathlib
import re
import sys

from fontTools.ttLib import TTFont

HEAD = """#include "app/theme/material_code_points.h"

#include <algorithm>
#include <string_view>

namespace {

struct NamedCodePoint {
    std::u16string_view name;
    char32_t codePoint;
};

// Every ligature of assets/fonts/MaterialIcons-Regular.ttf, read from the font's ligature table and
// its character map, sorted by name (scripts/generate_material_code_points.py writes this file).
constexpr NamedCodePoint materialCodePoints[] = {
"""

TAIL = """};

static_assert(std::ranges::is_sorted(materialCodePoints, {}, &NamedCodePoint::name));

} // namespace

char32_t materialCodePoint(QStringView name)
{
    const std::u16string_view wanted(name.utf16(), size_t(name.size()));
    const auto found = std::ranges::lower_bound(materialCodePoints, wanted, {}, &NamedCodePoint::name);
    return found != std::ranges::end(materialCodePoints) && found->name == wanted ? found->codePoint : char32_t(0);
}
"""


def ligature_code_points(font_file):
    """The font's ligatures as {name: code point}."""
    font = TTFont(font_file)
    code_point_of = {glyph: code_point for code_point, glyph in font.getBestCmap().items()}
    names = {}
    for lookup in font["GSUB"].table.LookupList.Lookup:
        if lookup.LookupType != 4:  # ligature substitution
            continue
        for subtable in lookup.SubTable:
            for first, ligatures in subtable.ligatures.items():
                for ligature in ligatures:
                    name = "".join(chr(code_point_of[glyph]) for glyph in [first] + ligature.Component)
                    if not re.fullmatch(r"[0-9a-z_]+", name):
                        sys.exit(f"an icon name outside [0-9a-z_]: {name!r}")
                    if name in names:
                        sys.exit(f"the font joins {name!r} twice")
                    names[name] = code_point_of[ligature.LigGlyph]
    return names


def table_text(names):
    # Sorted as the lookup compares them: by UTF-16 code unit, which for these ASCII names is by byte.
    rows = "".join(f'    {{u"{name}", 0x{names[name]:x}}},\n' for name in sorted(names))
    return HEAD + rows + TAIL


def main():
    repository = pathlib.Path(__file__).resolve().parent.parent
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else repository / "src" / "app" / "theme"
    out.mkdir(parents=True, exist_ok=True)
    names = ligature_code_points(repository / "assets" / "fonts" / "MaterialIcons-Regular.ttf")
    (out / "material_code_points.cpp").write_text(table_text(names))


if __name__ == "__main__":
    main()
