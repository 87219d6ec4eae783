#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted with the repository's .clang-format, when two files
# of one target declare the same file-local name (they are compiled together), when an include
# points the wrong way between the layers (README, Layout), when a page does itself what the kit
# does for it (scripts/check_kit_use.py), or when the committed database types or icon table differ
# from what scripts/generate_database_types.py and scripts/generate_material_code_points.py write.
set -euo pipefail
cd "$(dirname "$0")/.."

# The tracked files; a copy of the tree without its history has only its files.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h'
else
  find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 clang-format --dry-run --Werror

python3 scripts/check_file_local_names.py
python3 scripts/check_layers.py
python3 scripts/check_kit_use.py

generated=$(mktemp -d)
trap 'rm -rf "$generated"' EXIT
python3 scripts/generate_database_types.py "$generated/database"
status=0
for file in "$generated"/database/*; do
  diff -u "src/database/$(basename "$file")" "$file" || status=1
done
if [ "$status" -ne 0 ]; then
  echo "The database types differ from the generator's output: run python3 scripts/generate_database_types.py" >&2
fi

# Debian's own interpreter, the one python3-fonttools is installed for.
/usr/bin/python3 scripts/generate_material_code_points.py "$generated/theme"
if ! diff -u src/app/theme/material_code_points.cpp "$generated/theme/material_code_points.cpp"; then
  echo "The icon table differs from the font: run /usr/bin/python3 scripts/generate_material_code_points.py" >&2
  status=1
fi
exit "$status"
