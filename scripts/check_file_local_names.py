#!/ usr / bin / env python3
"""Fails when two source files of one build target declare the same name in their anonymous
namespaces. The build compiles a target's files in batches as one unit, so such names collide
there, depending on which files happen to share a batch. Lines are read, not parsed: a
declaration is a line at the namespace's top level, as clang-format lays it out."""

import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OPENS = re.compile(r"^namespace\s*\{")
CLOSES = re.compile(r"^\}\s*//\s*namespace")
TYPE = re.compile(r"^(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)|^using\s+(\w+)\s*=")
OTHER = re.compile(r"^[^=(\[{;]*?\b(\w+)\s*(?:=|\(|\{|;|\[)")
NOT_NAMES = {"const", "constexpr", "operator", "TEST", "TEST_F", "TEST_P", "Q_OBJECT"}


def target_of(path: pathlib.Path) -> str | None:
    """The build target a file belongs to, as tests/CMakeLists.txt and CMakeLists.txt group them."""
    parts = path.relative_to(ROOT).parts
    text = "/".join(parts)
    if parts[0] == "src":
        if parts[1:2] == ("main.cpp",):
            return None
        views = re.search(r"^src/app/|/presentation/views/|^src/platform/gui/", text)
        return "tovlira_ui" if views else "tovlira_core"
    if parts[0] == "tests":
        suite = parts[2] if parts[1] == "features" else parts[1]
        views = "/presentation/views/" in text or parts[1] == "app"
        return f"tests {suite}{' views' if views else ''}"
    return None  # each benchmark is a program of its own file


def file_local_names(path: pathlib.Path):
    inside = False
    for line in path.read_text(encoding="utf-8").splitlines():
        if OPENS.match(line):
            inside = True
        elif CLOSES.match(line):
            inside = False
        elif inside and line and not line[0].isspace() and not line.startswith(("}", "//", "#", "{")):
            match = TYPE.match(line) or OTHER.match(line)
            name = next((group for group in match.groups() if group), None) if match else None
            if name and name not in NOT_NAMES:
                yield name


def main() -> int:
    owners = collections.defaultdict(set)
    for path in sorted([*ROOT.glob("src/**/*.cpp"), *ROOT.glob("tests/**/*.cpp")]):
        target = target_of(path)
        if target:
            for name in file_local_names(path):
                owners[(target, name)].add(path.relative_to(ROOT))
    clashes = {key: files for key, files in owners.items() if len(files) > 1}
    for (target, name), files in sorted(clashes.items()):
        print(f"{target}: '{name}' in {', '.join(map(str, sorted(files)))}", file=sys.stderr)
    if clashes:
        print("File-local names must differ within a target (the files are compiled together): rename them.",
              file=sys.stderr)
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main())
