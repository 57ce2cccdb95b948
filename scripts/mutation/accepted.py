"""The accepted list: survivors that need no test, with their reasons, read only after every fault was tried.

Blocks of entries, each under a '## reason' heading; an entry is 'path scope text'. The scope is file, function,
line or fault; a line or fault entry whose text stands on more than one line of its file must say which, as
'line@Place' or 'fault@Place', where a place is a function or a class that holds the line, 'Place#N' is the N-th
line of that text in it, and several places stand apart by commas.
"""

from __future__ import annotations

import dataclasses
import re
import sys
from pathlib import Path

from .faults import Fault
from .reading import read_lines

SCOPES = ("file", "function", "line", "fault")


@dataclasses.dataclass
class Acceptance:
    path: str
    scope: str  # file, function, line or fault
    text: str
    reason: str
    where: str  # its list and line there
    places: tuple[tuple[str, int | None], ...] = ()  # the functions or classes that hold its lines, and which line

    @property
    def line_text(self) -> str:
        """The text of the lines that it covers."""
        return self.text.partition(" => ")[0].strip() if self.scope == "fault" else self.text

    @property
    def written(self) -> str:
        places = ",".join(name + (f"#{nth}" if nth else "") for name, nth in self.places)
        return f"{self.path}  {self.scope}{'@' + places if places else ''}  {self.text}"

    def about(self, path: str) -> bool:
        return self.path == path or (self.path.endswith("/") and path.startswith(self.path))


def read_accepted(place: Path) -> list[Acceptance]:
    """A file, or a folder of them."""
    if place.is_dir():
        lists = [path for path in sorted(place.iterdir()) if path.is_file() and path.suffix != ".md"]
        return [entry for path in lists for entry in read_accepted(path)]
    entries, reason = [], ""
    if not place.exists():
        return entries
    for where, raw in enumerate(place.read_text(encoding="utf-8").split("\n"), start=1):
        line = raw.strip()
        if line.startswith("## "):
            reason = line[3:].strip()
        elif line and not line.startswith("#"):
            parts = line.split(None, 2)
            scope, _, placed = parts[1].partition("@") if len(parts) > 1 else ("", "", "")
            places = tuple(read_place(item) for item in placed.split(",")) if placed else ()
            if scope not in SCOPES or (places and scope not in ("line", "fault")) or None in places:
                sys.exit(f"{place}:{where}: expected 'path file|function|line[@Place]|fault[@Place] [text]'")
            if not reason:
                sys.exit(f"{place}:{where}: an entry needs a '## reason' heading above it")
            text = parts[2].strip() if len(parts) > 2 else ""
            entries.append(Acceptance(parts[0], scope, text, reason, f"{place.name}:{where}", places))
    return entries


def read_place(item: str) -> tuple[str, int | None] | None:
    match = re.fullmatch(r"\s*([\w:~]+)(?:#([1-9]\d*))?\s*", item)
    return (match.group(1), int(match.group(2)) if match.group(2) else None) if match else None


def function_spans(lines: list[str], name: str) -> list[tuple[int, int]]:
    """The 1-based line spans of the definitions of a function: its head to the brace that closes its body."""
    return block_spans(lines, re.compile(rf"(?:^|[\s*&:~]){re.escape(name)}\s*\("))


def class_spans(lines: list[str], name: str) -> list[tuple[int, int]]:
    return block_spans(lines, re.compile(rf"\b(?:class|struct|union|enum(?:\s+class)?)\s+{re.escape(name)}\b"))


def block_spans(lines: list[str], head: re.Pattern) -> list[tuple[int, int]]:
    spans = []
    for index, line in enumerate(lines):
        if not head.search(line) or line.rstrip().endswith(";"):
            continue
        indent = len(line) - len(line.lstrip())
        if line.rstrip().endswith("}") and "{" in line:
            spans.append((index + 1, index + 1))
            continue
        for end in range(index + 1, len(lines)):
            closing = lines[end]
            if closing.strip().startswith("}") and len(closing) - len(closing.lstrip()) == indent:
                spans.append((index + 1, end + 1))
                break
    return spans


class Accepted:
    def __init__(self, entries: list[Acceptance], root: Path):
        self.entries = entries
        self.root = root
        self._lines: dict[str, list[str]] = {}
        self._covered: dict[tuple[int, str], set[int]] = {}
        self._by_path: dict[str, list[int]] = {}
        self._folders: list[int] = []
        for index, entry in enumerate(entries):
            if entry.path.endswith("/"):
                self._folders.append(index)
            else:
                self._by_path.setdefault(entry.path, []).append(index)

    def lines_of(self, path: str) -> list[str]:
        if path not in self._lines:
            self._lines[path] = read_lines(self.root, path) if (self.root / path).is_file() else []
        return self._lines[path]

    def covered_lines(self, index: int, path: str) -> set[int]:
        """The 1-based lines of a file that an entry covers."""
        if (index, path) not in self._covered:
            entry, lines = self.entries[index], self.lines_of(path)
            if entry.scope == "file":
                covered = set(range(1, len(lines) + 1))
            elif entry.scope == "function":
                covered = {line for first, last in function_spans(lines, entry.text) for line in range(first, last + 1)}
            else:
                matching = [number for number, line in enumerate(lines, start=1) if line.strip() == entry.line_text]
                covered = set(matching) if not entry.places else set()
                for name, nth in entry.places:
                    for first, last in function_spans(lines, name) + class_spans(lines, name):
                        inside = [number for number in matching if first <= number <= last]
                        covered.update(inside if nth is None else inside[nth - 1: nth])
            self._covered[(index, path)] = covered
        return self._covered[(index, path)]

    def entries_about(self, path: str) -> list[int]:
        return sorted(self._by_path.get(path, []) + [index for index in self._folders
                                                     if path.startswith(self.entries[index].path)])

    def covers(self, index: int, fault: Fault) -> bool:
        entry = self.entries[index]
        if fault.line not in self.covered_lines(index, fault.path):
            return False
        return entry.scope != "fault" or fault.mutated.strip() == entry.text.partition(" => ")[2].strip()

    def reason_for(self, fault: Fault) -> str | None:
        for index in self.entries_about(fault.path):
            if self.covers(index, fault):
                return self.entries[index].reason
        return None

    def refusals(self, paths: list[str]) -> list[str]:
        """Entries about the files given whose text stands on more than one line of a file, and that say not which."""
        refused = []
        for path in paths:
            for index in self.entries_about(path):
                entry = self.entries[index]
                if entry.scope not in ("line", "fault") or entry.places:
                    continue
                lines = self.covered_lines(index, path)
                if len(lines) > 1:
                    refused.append(f"accepted list {entry.where}: {entry.written} stands on lines "
                                   f"{', '.join(map(str, sorted(lines)))} of {path}: say which, as line@Function")
        return refused

    def counts(self, paths: list[str], faults: list[Fault], tried) -> list[tuple[Acceptance, int]]:
        """Each entry about the files given, with how many tried faults it covers."""
        about = sorted({index for path in paths for index in self.entries_about(path)})
        counted = dict.fromkeys(about, 0)
        for fault in faults:
            if tried(fault):
                for index in self.entries_about(fault.path):
                    if self.covers(index, fault):
                        counted[index] += 1
        return [(self.entries[index], count) for index, count in counted.items()]

    def stale(self, paths: list[str], faults: list[Fault], every_kind: bool) -> list[Acceptance]:
        """Entries about the files given that match nothing in them any more. Where only some kinds were made, a
        line or fault entry need only match a line."""
        stale, given = [], set(paths)
        for index, entry in enumerate(self.entries):
            mine = [path for path in paths if entry.about(path)]
            if entry.path.endswith("/"):
                # A folder's entry may match in its other files.
                folder = self.root / entry.path
                sources = {path.relative_to(self.root).as_posix() for path in folder.rglob("*")
                           if path.suffix in (".cpp", ".h")} if folder.is_dir() else set()
                if not mine or not sources <= given:
                    continue
            elif entry.path not in given:
                continue
            if not entry.path.endswith("/") and not (self.root / entry.path).exists():
                stale.append(entry)
            elif entry.scope == "function":
                if not any(function_spans(self.lines_of(path), entry.text) for path in mine):
                    stale.append(entry)
            elif entry.scope in ("line", "fault"):
                if not any(self.covered_lines(index, path) for path in mine) or every_kind and \
                        not any(self.covers(index, fault) for fault in faults if entry.about(fault.path)):
                    stale.append(entry)
        return stale
