#!/usr/bin/env bash
# Writes the program's own font as the printable pages carry it (assets/print/cairo-*.woff2): the
# regular and bold weights of Cairo cut to the Arabic and Latin letters, digits and punctuation a
# printed page holds, so a page prints in it when its web font cannot load. Run it after changing
# assets/fonts or the letters below; the written files are committed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install_packages.sh
install_packages python3-fonttools python3-brotli
letters="U+0020-017F,U+0600-06FF,U+2000-206F,U+25B6,U+25C0,U+FB50-FDFF,U+FE70-FEFF"
for weight in Regular Bold; do
  /usr/bin/python3 -m fontTools.subset "assets/fonts/Cairo-$weight.ttf" --unicodes="$letters" \
    --layout-features='*' --flavor=woff2 --output-file="assets/print/cairo-${weight,,}.woff2"
done
