"""What libclang knows of the project's files, for the faults that read one name for another.

Each file is parsed once, with the flags that the tidy preset writes: a header with those of a file that includes
it. What a file yields is kept in build/mutants/names/, keyed by its text, its flags and the project's files that it
includes, so that only a changed file is parsed again. Most kinds need nothing beyond their own file; a text given
to a function needs the texts that the same function takes anywhere in the project, so those are gathered from
every file of src/.
"""

from __future__ import annotations

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time
from pathlib import Path

# Pairs of functions of the same signature that the code uses side by side, so that one is easily written for the
# other. Names are qualified as libclang gives them, without the project's namespace. Grow it whenever a review
# finds another pair.
TWINS = [
    ("TimeController::ObjectDeltaTime", "TimeController::UIDeltaTime"),
    ("TimeController::ObjectDeltaTime", "TimeController::UnscaledObjectDeltaTime"),
    ("TimeController::UIDeltaTime", "TimeController::UnscaledUIDeltaTime"),
    ("TimeController::ObjectFixedTime", "TimeController::UIFixedTime"),
    ("TimeController::UnscaledObjectFixedTime", "TimeController::UnscaledUIFixedTime"),
    ("TimeController::ObjectPause", "TimeController::UIPause"),
    ("TimeController::FrameTime", "TimeController::UITime"),
    ("TimeController::SetObjectPause", "TimeController::SetUIPause"),
    ("TimeController::SetObjectSpeed", "TimeController::SetUISpeed"),
    ("Time::Delta", "Time::RealDelta"),
    ("Character::CanAct", "Character::CanMove"),
    ("Character::IsStun", "Character::IsLock"),
    ("Character::IsStun", "Character::IsSlow"),
    ("Character::DisAttackable", "Character::DisMovable"),
    ("Character::WP1CoolTime", "Character::WP2CoolTime"),
    ("IngameCharacterData::WP1Damage", "IngameCharacterData::WP2Damage"),
    ("IngameCharacterData::WP1Cooltime", "IngameCharacterData::WP2Cooltime"),
    ("IngameCharacterData::WP1Range", "IngameCharacterData::WP2Range"),
    ("SoundController::BGMMute", "SoundController::SFXMute"),
    ("SoundController::SetBGMMute", "SoundController::SetSFXMute"),
    ("SoundController::BGMVolume", "SoundController::SFXVolume"),
    ("SoundController::SetBGMVolume", "SoundController::SetSFXVolume"),
    ("std::vector::front", "std::vector::back"),
    ("std::deque::front", "std::deque::back"),
    ("std::span::front", "std::span::back"),
    ("std::basic_string::front", "std::basic_string::back"),
    ("std::floor", "std::round"),
    ("std::floor", "std::ceil"),
    ("glm::floor", "glm::round"),
    ("FloorToInt", "RoundToInt"),
    ("std::min", "std::max"),
    ("Distance", "GroundDistance"),
]
# Functions whose arguments may come in either order, so that a swap of them changes nothing.
SYMMETRIC = {"Distance", "GroundDistance", "Dot", "std::min", "std::max", "std::swap", "std::hypot", "glm::distance",
             "glm::dot", "glm::min", "glm::max"}
TWIN_OF: dict[str, list[str]] = {}
for _first, _second in TWINS:
    TWIN_OF.setdefault(_first, []).append(_second)
    TWIN_OF.setdefault(_second, []).append(_first)

PROJECT_NAMESPACE = "thicket"
MOST_ALTERNATIVES = 2  # a name takes at most this many others, the nearest ones
VERSION = hashlib.sha1(Path(__file__).read_bytes()).hexdigest()[:12]  # a cache made by another reading is stale


def load_clang():
    """Debian's python3-clang-14, also from an interpreter that is not Debian's own."""
    try:
        import clang.cindex
    except ImportError:
        sys.path.append("/usr/lib/python3/dist-packages")
        try:
            import clang.cindex
        except ImportError:
            sys.exit("the faults of names need libclang's bindings: apt-get install python3-clang-14 (./test does)")
    return clang.cindex


# ---------------------------------------------------------------------------------------------------------------
# One file, parsed.


class FileReader:
    """Walks the cursors of one file and gathers its faults of names, and the texts that its calls pass."""

    def __init__(self, cindex, unit, path: Path, project: str):
        self.kinds = cindex.CursorKind
        self.project = project  # where the project's own functions are declared
        self.path = str(path)
        self.lines = path.read_text(encoding="utf-8").split("\n")
        self.encoded = [line.encode("utf-8") for line in self.lines]
        self.unit = unit
        self.faults: list[list] = []  # line, kind, column, old, new
        self.texts: list[list] = []  # line, column, text, callee, argument
        self.scopes: list[list[tuple[str, str, int]]] = []  # the variables of each open scope: name, type, offset
        self.members_read: set[tuple[str, str]] = set()  # the record's and the field's names
        self.member_sites: list[tuple] = []
        self.enumerator_sites: list[tuple] = []
        self.switch_labels: list[set[str]] = []
        self.scope_kinds = {
            self.kinds.COMPOUND_STMT, self.kinds.FOR_STMT, self.kinds.CXX_FOR_RANGE_STMT, self.kinds.IF_STMT,
            self.kinds.WHILE_STMT, self.kinds.SWITCH_STMT, self.kinds.LAMBDA_EXPR, self.kinds.FUNCTION_DECL,
            self.kinds.CXX_METHOD, self.kinds.CONSTRUCTOR, self.kinds.DESTRUCTOR, self.kinds.FUNCTION_TEMPLATE,
            self.kinds.CONVERSION_FUNCTION,
        }

    def read(self) -> dict:
        sys.setrecursionlimit(max(sys.getrecursionlimit(), 10000))
        for child in self.unit.cursor.get_children():
            if self.mine(child):
                self.visit(child, None)
        self.resolve_members()
        self.resolve_enumerators()
        return {"faults": self.faults, "texts": self.texts}

    # Where things stand in the file.

    def mine(self, cursor) -> bool:
        location = cursor.location
        return location.file is not None and location.file.name == self.path

    def column(self, line: int, byte_column: int) -> int:
        return len(self.encoded[line - 1][: byte_column - 1].decode("utf-8", errors="replace"))

    def span(self, extent) -> tuple[int, int, int] | None:
        """The line and the columns of an extent that stands on one line of this file."""
        start, end = extent.start, extent.end
        if start.file is None or start.file.name != self.path or start.line != end.line or start.line == 0:
            return None
        first, last = self.column(start.line, start.column), self.column(end.line, end.column)
        return (start.line, first, last) if last > first else None

    def name_at(self, cursor, name: str) -> tuple[int, int] | None:
        """The line and column of the cursor's name, where the file spells it there."""
        location = cursor.location
        if location.file is None or location.file.name != self.path or not name:
            return None
        column = self.column(location.line, location.column)
        return (location.line, column) if self.lines[location.line - 1][column: column + len(name)] == name else None

    def add(self, line: int, kind: str, column: int, old: str, new: str) -> None:
        if old != new:
            self.faults.append([line, kind, column, old, new])

    # The walk.

    def visit(self, cursor, label_of: set[str] | None) -> None:
        kind = cursor.kind
        opens = kind in self.scope_kinds
        if opens:
            self.scopes.append([])
        if kind == self.kinds.SWITCH_STMT:
            self.switch_labels.append(set())
        if kind == self.kinds.MEMBER_REF_EXPR:
            self.member(cursor)
        elif kind == self.kinds.DECL_REF_EXPR:
            self.declared_name(cursor, label_of)
        elif kind == self.kinds.CALL_EXPR:
            self.call(cursor)
        for index, child in enumerate(cursor.get_children()):
            if not self.mine(child):
                continue
            in_label = kind == self.kinds.CASE_STMT and index == 0 and self.switch_labels
            self.visit(child, self.switch_labels[-1] if in_label else label_of)
        if kind == self.kinds.SWITCH_STMT:
            self.switch_labels.pop()
        if opens:
            self.scopes.pop()
        if kind in (self.kinds.VAR_DECL, self.kinds.PARM_DECL) and self.scopes and cursor.spelling:
            self.scopes[-1].append((cursor.spelling, plain_type(cursor.type), cursor.location.offset))

    def member(self, cursor) -> None:
        field = cursor.referenced
        if field is None or field.kind != self.kinds.FIELD_DECL:
            return
        record = field.semantic_parent
        self.members_read.add((record.get_usr(), field.spelling))
        place = self.name_at(cursor, field.spelling)
        if place:
            self.member_sites.append((place, field, record))

    def resolve_members(self) -> None:
        for (line, column), field, record in self.member_sites:
            fields = [child for child in record.get_children() if child.kind == self.kinds.FIELD_DECL]
            own = next((index for index, child in enumerate(fields) if child.spelling == field.spelling), 0)
            wanted = plain_type(field.type)
            siblings = [(abs(index - own), child.spelling) for index, child in enumerate(fields)
                        if child.spelling != field.spelling and plain_type(child.type) == wanted
                        and (record.get_usr(), child.spelling) in self.members_read]
            for _, name in sorted(siblings)[:MOST_ALTERNATIVES]:
                self.add(line, "member", column, field.spelling, name)

    def declared_name(self, cursor, label_of: set[str] | None) -> None:
        target = cursor.referenced
        if target is None:
            return
        if target.kind == self.kinds.ENUM_CONSTANT_DECL:
            if label_of is not None:
                label_of.add(target.spelling)
            place = self.name_at(cursor, target.spelling)
            if place:
                self.enumerator_sites.append((place, target, label_of))
        elif target.kind in (self.kinds.VAR_DECL, self.kinds.PARM_DECL):
            self.variable(cursor, target)

    def resolve_enumerators(self) -> None:
        for (line, column), enumerator, labels in self.enumerator_sites:
            others = [child.spelling for child in enumerator.semantic_parent.get_children()
                      if child.kind == self.kinds.ENUM_CONSTANT_DECL]
            own = others.index(enumerator.spelling) if enumerator.spelling in others else 0
            # In a case label, an enumerator that another label of the switch holds would not compile.
            near = [(abs(index - own), index, name) for index, name in enumerate(others)
                    if name != enumerator.spelling and not (labels and name in labels)]
            for _, _, name in sorted(near)[:MOST_ALTERNATIVES]:
                self.add(line, "enumerator", column, enumerator.spelling, name)

    def variable(self, cursor, target) -> None:
        if target.location.file is None or target.location.file.name != self.path:
            return
        offset = target.location.offset
        visible = [variable for scope in self.scopes for variable in scope]
        if not any(name == target.spelling and where == offset for name, _, where in visible):
            return  # not a local variable or parameter
        place = self.name_at(cursor, target.spelling)
        if not place or self.span(cursor.extent) != (place[0], place[1], place[1] + len(target.spelling)):
            return
        # The nearest first: the latest declared, and of a name the innermost.
        wanted = plain_type(target.type)
        others = [name for name, kind, _ in reversed(visible) if kind == wanted and name != target.spelling]
        for name in list(dict.fromkeys(others))[:MOST_ALTERNATIVES]:
            self.add(place[0], "variable", place[1], target.spelling, name)

    def call(self, cursor) -> None:
        function = cursor.referenced
        if function is None or function.spelling.startswith("operator"):
            return
        name = qualified_name(self.kinds, function)
        arguments = list(cursor.get_arguments())
        written = [argument for argument in arguments if argument.extent.start.line > 0]  # a default has no place
        spans = [self.span(argument.extent) for argument in written]  # none for one that spans several lines
        self.twin(cursor, function, name)
        declared = function.location.file
        if declared is not None and declared.name.startswith(self.project):
            for index, argument in enumerate(arguments):
                literal = unwrapped(self.kinds, argument)
                span = self.span(literal.extent)
                if literal.kind == self.kinds.STRING_LITERAL and span and literal.spelling.startswith('"'):
                    self.texts.append([span[0], span[1], literal.spelling, name, index])
        if name not in SYMMETRIC:
            self.swaps(list(zip(written, spans)))
        self.dropped_default(function, spans)

    def twin(self, cursor, function, name: str) -> None:
        if name not in TWIN_OF or function.kind == self.kinds.CONSTRUCTOR:
            return
        callee = next(iter(cursor.get_children()), None)
        while callee is not None and callee.kind == self.kinds.UNEXPOSED_EXPR:
            callee = next(iter(callee.get_children()), None)
        if callee is None or callee.spelling != function.spelling:
            return
        place = self.name_at(callee, function.spelling)
        if place:
            for twin in TWIN_OF[name]:
                self.add(place[0], "twin", place[1], function.spelling, twin.rsplit("::", 1)[-1])

    def swaps(self, written: list) -> None:
        for (first, one), (second, other) in zip(written, written[1:]):
            if not one or not other or one[0] != other[0] or plain_type(first.type) != plain_type(second.type):
                continue
            text = self.lines[one[0] - 1]
            left, between, right = text[one[1]: one[2]], text[one[2]: other[1]], text[other[1]: other[2]]
            if left != right and between.strip() == ",":
                self.add(one[0], "swap", one[1], left + between + right, right + between + left)

    def dropped_default(self, function, spans: list) -> None:
        """The last argument written dropped, where its parameter has a default."""
        index = len(spans) - 1
        if index < 0 or not spans[-1] or not any(has_default(declaration, index) for declaration in
                                                 (function, function.canonical, function.get_definition())
                                                 if declaration is not None):
            return
        last = spans[-1]
        text = self.lines[last[0] - 1]
        if index == 0:
            if text[: last[1]].rstrip().endswith(("(", "{")) and text[last[2]:].lstrip().startswith((")", "}")):
                self.add(last[0], "default", last[1], text[last[1]: last[2]], "")
        elif spans[-2] and spans[-2][0] == last[0]:
            start = spans[-2][2]
            self.add(last[0], "default", start, text[start: last[2]], "")


def unwrapped(kinds, cursor):
    """What an argument is, under the conversions that make it the parameter's type, as a text into a string_view."""
    while cursor.kind in (kinds.UNEXPOSED_EXPR, kinds.CALL_EXPR):
        children = list(cursor.get_children())
        if len(children) != 1 or cursor.kind == kinds.CALL_EXPR and cursor.referenced is not None and \
                cursor.referenced.kind != kinds.CONSTRUCTOR:
            break
        cursor = children[0]
    return cursor


def plain_type(kind) -> str:
    """A type as a variable of it reads: without its reference or its top-level const."""
    canonical = kind.get_canonical()
    if canonical.kind.name in ("LVALUEREFERENCE", "RVALUEREFERENCE"):
        canonical = canonical.get_pointee().get_canonical()
    return re.sub(r"^(?:const |volatile )+", "", canonical.spelling)


def qualified_name(kinds, cursor) -> str:
    parts, scope = [], cursor
    while scope is not None and scope.kind != kinds.TRANSLATION_UNIT:
        if scope.spelling and not scope.spelling.startswith("__") and scope.spelling != PROJECT_NAMESPACE:
            parts.append(scope.spelling)
        scope = scope.semantic_parent
    return "::".join(reversed(parts))


def has_default(declaration, index: int) -> bool:
    parameters = list(declaration.get_arguments())
    if index >= len(parameters):
        return False
    return "=" in [token.spelling for token in parameters[index].get_tokens()]


# ---------------------------------------------------------------------------------------------------------------
# The project: flags, the cache, and the texts that each function takes.

_INDEX = None


def parse_one(root: str, path: str, arguments: list[str]) -> dict:
    """Reads one file in a worker: its faults, its texts, and the project's files that it includes."""
    global _INDEX
    cindex = load_clang()
    if _INDEX is None:
        _INDEX = cindex.Index.create()
    full = Path(root, path)
    unit = _INDEX.parse(str(full), args=arguments)
    record = FileReader(cindex, unit, full, root + "/src/").read()
    included = {str(Path(os.path.normpath(include.include.name)).relative_to(root))
                for include in unit.get_includes() if os.path.normpath(include.include.name).startswith(root + "/")}
    record["includes"] = sorted(included - {path})
    return record


class Names:
    """The faults of names of the project's files, read once and kept in build/mutants/names/."""

    def __init__(self, root: Path, jobs: int):
        self.root = root
        self.jobs = jobs
        self.folder = root / "build" / "mutants" / "names"
        self.records: dict[str, dict] = {}
        self._digests: dict[str, str] = {}
        self._texts: dict[tuple[str, int], dict[str, list[tuple[str, int]]]] | None = None

    def digest(self, path: str) -> str:
        if path not in self._digests:
            full = self.root / path
            self._digests[path] = hashlib.sha1(full.read_bytes()).hexdigest() if full.exists() else "gone"
        return self._digests[path]

    def key(self, path: str, arguments: list[str], includes: list[str]) -> str:
        hashed = hashlib.sha1(f"{VERSION}\0{shlex.join(arguments)}".encode())
        for name in [path, *includes]:
            hashed.update(f"\0{name}\0{self.digest(name)}".encode())
        return hashed.hexdigest()

    def read(self, paths: list[str]) -> None:
        """Reads the files that have no record, or a stale one, several at once."""
        flags = self.flags(paths)
        stale = []
        for path in paths:
            kept = self.folder / (path + ".json")
            if kept.exists():
                record = json.loads(kept.read_text(encoding="utf-8"))
                if record.get("key") == self.key(path, flags[path], record.get("includes", [])):
                    self.records[path] = record
                    continue
            stale.append(path)
        if not stale:
            return
        started = time.monotonic()
        print(f"reading {len(stale)} files with libclang, {self.jobs} at once", flush=True)
        with concurrent.futures.ProcessPoolExecutor(max(1, self.jobs)) as pool:
            futures = {pool.submit(parse_one, str(self.root), path, flags[path]): path for path in stale}
            for done in concurrent.futures.as_completed(futures):
                path = futures[done]
                try:
                    record = done.result()
                except Exception as error:  # libclang could not read it: the file takes no faults of names
                    print(f"{path}: libclang: {error}", flush=True)
                    record = {"faults": [], "texts": [], "includes": []}
                record["key"] = self.key(path, flags[path], record["includes"])
                kept = self.folder / (path + ".json")
                kept.parent.mkdir(parents=True, exist_ok=True)
                kept.write_text(json.dumps(record), encoding="utf-8")
                self.records[path] = record
        print(f"read {len(stale)} files in {time.monotonic() - started:.0f} s", flush=True)
        self._texts = None

    def faults(self, path: str) -> list[tuple[int, str, int, str, str]]:
        """The file's faults of names: line, kind, column, old text, new text."""
        record = self.records.get(path)
        if record is None:
            return []
        found = [tuple(fault) for fault in record["faults"]]
        texts = self.texts()
        for line, column, text, callee, argument in record["texts"]:
            taken = texts.get((callee, argument), {})
            for other in self.other_texts(text, taken, path, line):
                found.append((line, "literal", column, text, other))
        return sorted(found, key=lambda fault: (fault[0], fault[2]))

    def texts(self) -> dict[tuple[str, int], dict[str, list[tuple[str, int]]]]:
        """For each function and argument, the texts that the project passes there, and where."""
        if self._texts is None:
            self._texts = {}
            for path, record in sorted(self.records.items()):
                for line, _, text, callee, argument in record["texts"]:
                    self._texts.setdefault((callee, argument), {}).setdefault(text, []).append((path, line))
        return self._texts

    @staticmethod
    def other_texts(text: str, taken: dict[str, list[tuple[str, int]]], path: str, line: int) -> list[str]:
        """The nearest texts that the same function takes: those of the same file by distance, then its neighbours."""
        near = []
        for other, places in taken.items():
            lines = [abs(place_line - line) for place_path, place_line in places if place_path == path]
            if other != text:
                near.append((0 if lines else 1, min(lines) if lines else 0, other))
        ordered = sorted(taken)
        position = ordered.index(text) if text in ordered else 0
        in_file = [other for rank, _, other in sorted(near) if rank == 0]
        elsewhere = sorted((other for rank, _, other in near if rank == 1),
                           key=lambda other: (abs(ordered.index(other) - position), other))
        return (in_file + elsewhere)[:MOST_ALTERNATIVES]

    # Flags.

    def flags(self, paths: list[str]) -> dict[str, list[str]]:
        commands = self.commands()
        includers = self.includers()
        found = {}
        for path in paths:
            source = self.source_for(path, commands, includers)
            arguments = list(commands.get(source) or next(iter(commands.values()), []))
            found[path] = (["-x", "c++"] if path.endswith(".h") else []) + arguments + ["-Wno-everything"]
        return found

    def commands(self) -> dict[str, list[str]]:
        """The flags of each compiled file, as the tidy preset gives them, without what names the input and output."""
        listed = self.root / "build" / "tidy" / "compile_commands.json"
        if not listed.exists():
            configured = subprocess.run(["cmake", "--preset", "tidy", "--log-level=WARNING"], cwd=self.root,
                                        capture_output=True, text=True)
            if configured.returncode or not listed.exists():
                sys.exit("the tidy preset, which compiles with clang++ (scripts/tidy installs it), gave no compile "
                         f"commands:\n{configured.stdout[-2000:]}{configured.stderr[-2000:]}")
        found = {}
        for entry in json.loads(listed.read_text()):
            source = Path(entry["file"])
            if not source.is_relative_to(self.root):
                continue
            words = entry.get("arguments") or shlex.split(entry["command"])
            arguments, skip = [], True  # the compiler itself
            for word in words:
                if skip:
                    skip = False
                elif word in ("-o", "-c"):
                    skip = word == "-o"
                elif word != entry["file"] and word != str(source):
                    arguments.append(word)
            found[source.relative_to(self.root).as_posix()] = arguments
        return found

    def includers(self) -> dict[str, set[str]]:
        """For each file of src/, the files of src/ that include it by name."""
        found: dict[str, set[str]] = {}
        include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
        for full in (self.root / "src").rglob("*"):
            if full.suffix not in (".cpp", ".h") or not full.is_file():
                continue
            path = full.relative_to(self.root).as_posix()
            for name in include.findall(full.read_text(encoding="utf-8", errors="replace")):
                for candidate in (self.root / "src" / name, full.parent / name):
                    if candidate.exists():
                        found.setdefault(Path(os.path.normpath(candidate)).relative_to(self.root).as_posix(),
                                         set()).add(path)
                        break
        return found

    @staticmethod
    def source_for(path: str, commands: dict[str, list[str]], includers: dict[str, set[str]]) -> str:
        """The compiled file whose flags a file takes: itself, or the nearest that includes it."""
        seen, frontier = {path}, [path]
        while frontier:
            compiled = sorted(name for name in frontier if name in commands)
            if compiled:
                return compiled[0]
            frontier = sorted({parent for name in frontier for parent in includers.get(name, ()) if parent not in seen})
            seen.update(frontier)
        folder = path.rsplit("/", 1)[0] + "/"
        return next((name for name in sorted(commands) if name.startswith(folder)), "")
