"""Making faults: every fault that a line can take, of the kinds read from its text and of those that libclang
knows, and the one drawn for a line."""

from __future__ import annotations

import dataclasses
import hashlib
import re
from pathlib import Path

from .reading import CodeLine, code_lines, read_lines

# Read from the text alone.
TEXT_KINDS = ("comparison", "logic", "arithmetic", "boolean", "min-max", "number", "return", "call")
# Read one name for another, from what libclang knows.
NAME_KINDS = ("literal", "member", "enumerator", "twin", "swap", "default", "variable")
KINDS = TEXT_KINDS + NAME_KINDS


@dataclasses.dataclass(frozen=True)
class Fault:
    path: str  # relative to the root, with forward slashes
    line: int  # 1-based, in the file as it is now
    text: str  # the whole line as it stands
    occurrence: int  # how many earlier lines of the file have the same stripped text
    kind: str
    column: int  # where the changed part starts in the whole line
    old: str
    new: str

    @property
    def mutated(self) -> str:
        return self.text[: self.column] + self.new + self.text[self.column + len(self.old):]

    @property
    def key(self) -> tuple[str, str, str]:
        stripped = self.text.strip()
        digest = hashlib.sha1(f"{stripped}\0{self.occurrence}".encode()).hexdigest()[:12]
        indent = len(self.text) - len(self.text.lstrip())
        return (self.path, digest, f"{self.kind}@{self.column - indent}:{self.old}=>{self.new}")


SWAPS = {
    "comparison": {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="},
    "logic": {"&&": "||", "||": "&&"},
    "arithmetic": {"+": "-", "-": "+", "*": "/", "/": "*", "+=": "-=", "-=": "+=", "*=": "/=", "/=": "*="},
}
SPACED_OPERATOR = re.compile(r"(?<= )(<=|>=|==|!=|&&|\|\||\+=|-=|\*=|/=|<|>|\+|-|\*|/)(?= )")
BOOLEAN = re.compile(r"\b(true|false)\b")
MIN_MAX = re.compile(r"(?:(?<![\w.:>])|(?<=std::)|(?<=glm::))(min|max)(?=\()")
NUMBER = re.compile(r"(?<![\w.'])(\d+(?:\.\d*)?(?:[eE][+-]?\d+)?)([fFuUlL]*)(?![\w.'])")
RETURN = re.compile(r"\breturn\s+([^;]+);")
CALL_STATEMENT = re.compile(r"^\s*(?:co_await\s+)?[A-Za-z_][\w:]*(?:(?:\.|->)\w+|\[[^\]]*\]|\([^()]*\))*\(.*\);$")
NOT_CALLS = re.compile(r"^\s*(?:return|co_return|if|for|while|switch|case|else|delete|throw|using|typedef|goto)\b")


def balanced(code: str) -> bool:
    depth = 0
    for char in code:
        depth += {"(": 1, ")": -1}.get(char, 0)
        if depth < 0:
            return False
    return depth == 0


def changed_number(literal: str, suffix: str) -> str:
    if re.fullmatch(r"\d+", literal) and "f" not in suffix.lower():
        return str(int(literal) + 1) + suffix
    value = float(literal)
    text = repr(1.0 if value == 0 else value * 2)
    return text + suffix


def text_faults(line: CodeLine) -> list[tuple[str, int, str, str]]:
    """The faults that a line's text can take: kind, column, old text, new text."""
    masked, found = line.code, []
    for match in SPACED_OPERATOR.finditer(masked):
        operator = match.group(1)
        if masked[match.start() - 2: match.end() + 2] == " <=> ":
            continue
        for kind, swaps in SWAPS.items():
            if operator in swaps:
                found.append((kind, match.start(), operator, swaps[operator]))
    for match in BOOLEAN.finditer(masked):
        found.append(("boolean", match.start(), match.group(1), "false" if match.group(1) == "true" else "true"))
    for match in MIN_MAX.finditer(masked):
        found.append(("min-max", match.start(), match.group(1), "max" if match.group(1) == "min" else "min"))
    for match in NUMBER.finditer(masked):
        found.append(("number", match.start(), match.group(0), changed_number(match.group(1), match.group(2))))
    for match in RETURN.finditer(masked):
        value = match.group(1).strip()
        if value != "{}" and balanced(value):
            found.append(("return", match.start(), match.group(0), "return {};"))
    stripped = masked.strip()
    if line.after_statement and CALL_STATEMENT.match(masked.rstrip()) and not NOT_CALLS.match(masked) and \
            balanced(stripped):
        head = stripped.removeprefix("co_await ").split("(", 1)[0]
        if " " not in head and not re.search(r"[^=!<>]=[^=]", stripped):
            found.append(("call", masked.index(stripped), stripped, "{}"))
    return [(kind, column, line.text[column: column + len(old)], new) for kind, column, old, new in found]


def stands_in_code(line: CodeLine, kind: str, column: int, old: str) -> bool:
    """A fault of names must change the line where libclang saw it, and not inside a comment."""
    if line.text[column: column + len(old)] != old or column >= len(line.code):
        return False
    if kind == "literal":
        return line.code[column] == '"'
    return line.code[column] == line.text[column]


def faults_of_file(root: Path, path: str, names=None, kinds: tuple[str, ...] = KINDS) -> list[Fault]:
    """Every fault of the chosen kinds in a file; where two kinds make the same line, the first kind keeps it."""
    lines = read_lines(root, path)
    by_line: dict[int, list[tuple]] = {}
    if names is not None:
        for number, kind, column, old, new in names.faults(path):
            by_line.setdefault(number, []).append((kind, column, old, new))
    faults = []
    for line in code_lines(lines):
        made: set[str] = set()
        candidates = text_faults(line) + [fault for fault in by_line.get(line.number, [])
                                          if stands_in_code(line, *fault[:3])]
        for kind, column, old, new in candidates:
            fault = Fault(path, line.number, line.text, line.occurrence, kind, column, old, new)
            if kind in kinds and not (kind in NAME_KINDS and fault.mutated in made):
                faults.append(fault)
            made.add(fault.mutated)
    return faults


def drawn(*parts: object) -> str:
    return hashlib.sha1("\0".join(map(str, parts)).encode()).hexdigest()


def one_per_line(faults: list[Fault], seed: int) -> list[Fault]:
    """A line's fault: a kind drawn among those the line takes, then one of its faults of that kind.

    Each draw takes the candidate of least hash of the seed, the line and the candidate: the same seed gives the same
    fault for an unchanged line, and a fault that a line gains or loses moves the draw only when it is, or was, the
    one drawn."""
    by_line: dict[tuple[str, int], list[Fault]] = {}
    for fault in faults:
        by_line.setdefault((fault.path, fault.line), []).append(fault)
    chosen = []
    for group in by_line.values():
        first = group[0]
        line = (seed, first.path, first.text.strip(), first.occurrence)
        kind = min({fault.kind for fault in group}, key=lambda kind: drawn(*line, kind))
        of_kind = [fault for fault in group if fault.kind == kind]
        chosen.append(min(of_kind, key=lambda fault: drawn(*line, fault.key[2])))
    return chosen
