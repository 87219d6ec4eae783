#!/usr/bin/env python3
"""Fails when an include points the wrong way between the layers of src/ (see the README's
Layout): core includes nothing of the program above it (only the platform layer below it), the
database includes core and the platform layer only, no view includes a data-layer or database
header nor a repository, data source or DAO header of a domain, and no two folders include each
other, directly or through other folders. core, the platform layer and the kit (app/widgets with
app/dialogs) each count as one folder. Lines are read, not parsed: only "#include "..."" of the
project counts."""

import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
# A repository, data source or data-access object, wherever it is declared.
STORAGE_HEADER = re.compile(r"(_repository|_data_source|_ds|_dao)(_impl)?\.h$")


def includes(path: pathlib.Path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if match and (SRC / match.group(1)).exists():
            yield number, match.group(1)


def layer_problem(source: str, target: str) -> str | None:
    """Why `source` (a path under src/) may not include `target`, or None."""
    if source.startswith("core/") and not target.startswith(("core/", "platform/")):
        return "core includes nothing of the program above it"
    if source.startswith("database/") and not target.startswith(("core/", "database/", "platform/")):
        return "the database includes core and the platform layer only"
    if "/presentation/views/" in source and (target.startswith("database/") or "/data/" in target):
        return "a view includes no data-layer or database header"
    if "/presentation/views/" in source and STORAGE_HEADER.search(target):
        return "a view asks its state holders, never a repository, data source or DAO"
    return None


def unit_of(path: str) -> str:
    """The folder a file counts in for the circle check."""
    folder = str(pathlib.PurePosixPath(path).parent)
    for whole in ("core", "database", "platform"):
        if folder == whole or folder.startswith(whole + "/"):
            return whole
    if folder in ("app/widgets", "app/dialogs") or folder.startswith("app/widgets/"):
        return "app/widgets+dialogs"
    return folder


def folder_cycles(edges: dict[str, set[str]]) -> list[list[str]]:
    """The groups of folders that reach each other (Tarjan's strongly connected components)."""
    index: dict[str, int] = {}
    low: dict[str, int] = {}
    stack: list[str] = []
    on_stack: set[str] = set()
    groups: list[list[str]] = []

    def visit(node: str) -> None:
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for other in sorted(edges.get(node, ())):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(10000)
    for node in sorted(edges):
        if node not in index:
            visit(node)
    return groups


def main() -> int:
    problems = []
    edges: dict[str, set[str]] = collections.defaultdict(set)
    witnesses: dict[tuple[str, str], str] = {}
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = path.relative_to(SRC).as_posix()
        for number, target in includes(path):
            problem = layer_problem(source, target)
            if problem:
                problems.append(f"src/{source}:{number}: includes {target}: {problem}")
            here, there = unit_of(source), unit_of(target)
            if here != there:
                edges[here].add(there)
                witnesses.setdefault((here, there), f"src/{source}:{number}")
    for group in folder_cycles(edges):
        members = set(group)
        links = [f"  {a} -> {b} ({witnesses[(a, b)]})" for a in group for b in sorted(edges[a] & members)]
        problems.append("these folders include each other in a circle:\n" + "\n".join(links))
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
