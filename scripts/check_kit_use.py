#!/usr/bin/env python3
"""Fails when a page does itself what the kit does for it: fills a drop-down other than through
FormCombo::setChoices (which cuts long stored texts), cuts or isolates a stored text itself rather
than showing it through the kit's StoredTextLabel, fields and lists, or when a test installs one of
the application's filters, which the test main installs for every test. Pages are the views of the
features and the shell; the kit (src/app/widgets, src/app/dialogs) is where these are done. Lines
are read, not parsed."""

import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent


def sources(pattern):
    """The tracked C++ files whose path matches the pattern; a copy without its history has only its files."""
    try:
        listed = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=ROOT, capture_output=True, check=True,
                                text=True).stdout.split()
    except (OSError, subprocess.CalledProcessError):
        listed = [str(path.relative_to(ROOT)) for path in [*ROOT.rglob("*.cpp"), *ROOT.rglob("*.h")]]
    return sorted(ROOT / name for name in listed if re.match(pattern, name))


PAGES = sources(r"src/(features/[^/]+/presentation/views|app/shell)/")
TESTS = sources(r"tests/")
AROUND_THE_KIT = [
    (re.compile(r"\b(addItems?|insertItems?)\s*\("), "fill the drop-down with FormCombo::setChoices"),
    (re.compile(r"\b(elidedText|shownChoiceLength|shownCellLength)\b"), "the kit cuts what it shows"),
    (
        re.compile(r"(?<![\w:.>])(rightToLeftShown|latinNamesIsolated|isolated)\s*\("),
        "show a stored text with StoredTextLabel, which isolates it",
    ),
]
FILTER_INSTALL = re.compile(r"\b(WheelGuard|AccessibleNames|KeyboardAccess|MixedTextToolTips)::install\b")


def problems():
    for path in PAGES:
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if re.search(r"\blayout\b|Layout", line):
                continue
            for pattern, advice in AROUND_THE_KIT:
                if pattern.search(line):
                    yield f"{path.relative_to(ROOT)}:{number}: {advice}: {line.strip()}"
    for path in TESTS:
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if FILTER_INSTALL.search(line):
                yield f"{path.relative_to(ROOT)}:{number}: the test main installs the program's filters: {line.strip()}"


found = list(problems())
for problem in found:
    print(problem, file=sys.stderr)
sys.exit(1 if found else 0)
