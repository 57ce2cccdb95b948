"""Reading a file: which of its lines are code that takes faults, and that code with comments and texts masked."""

from __future__ import annotations

import dataclasses
import re
from pathlib import Path

# A statement that begins with one of these only writes a line or checks itself; it takes no faults.
QUIET_STARTS = re.compile(
    r"^\s*(?:thicket::)?(?:Log::\w+|Log|LogWarning|LogError|LogEvent|DataController::Log|assert|static_assert)\s*\("
)


@dataclasses.dataclass(frozen=True)
class CodeLine:
    number: int  # 1-based
    text: str  # as it stands
    code: str  # with comments blanked and the insides of texts and characters replaced by '_'
    occurrence: int  # how many earlier lines of the file have the same stripped text
    after_statement: bool  # the code before it ends a statement, a block or a label, so it may begin one


def mask_code(lines: list[str]) -> list[str]:
    """Each line with its comments blanked and the insides of its texts and characters replaced by '_'."""
    masked, in_block = [], False
    for line in lines:
        out, i, n = [], 0, len(line)
        while i < n:
            if in_block:
                end = line.find("*/", i)
                if end < 0:
                    out.append(" " * (n - i))
                    i = n
                else:
                    out.append(" " * (end + 2 - i))
                    i = end + 2
                    in_block = False
            elif line.startswith("//", i):
                out.append(" " * (n - i))
                i = n
            elif line.startswith("/*", i):
                in_block = True
            elif line[i] in "\"'":
                quote, j = line[i], i + 1
                if quote == "'" and i > 0 and line[i - 1].isalnum():  # a digit separator, as in 1'000
                    out.append(line[i])
                    i += 1
                    continue
                while j < n and line[j] != quote:
                    j += 2 if line[j] == "\\" else 1
                j = min(j, n - 1)
                out.append(quote + "_" * (j - i - 1) + line[j])
                i = j + 1
            else:
                out.append(line[i])
                i += 1
        masked.append("".join(out))
    return masked


def read_lines(root: Path, path: str) -> list[str]:
    return (root / path).read_text(encoding="utf-8").split("\n")


def code_lines(lines: list[str]) -> list[CodeLine]:
    """The lines that take faults: code that is neither a preprocessor line nor a statement that only logs or checks."""
    masked = mask_code(lines)
    seen: dict[str, int] = {}
    found, quiet_depth, previous_end = [], 0, ";"
    for number, (line, code) in enumerate(zip(lines, masked), start=1):
        stripped = line.strip()
        occurrence = seen.get(stripped, 0)
        seen[stripped] = occurrence + 1
        code_stripped = code.strip()
        if not code_stripped:
            continue
        if quiet_depth > 0 or QUIET_STARTS.match(code) or code_stripped.startswith("#"):
            quiet_depth = max(0, quiet_depth + code.count("(") - code.count(")"))
            if code_stripped.startswith("#") and code_stripped.endswith("\\"):
                quiet_depth = max(quiet_depth, 1)
            previous_end = code_stripped[-1]
            continue
        after_statement = previous_end in ";{}:)" or previous_end.endswith("else")
        found.append(CodeLine(number, line, code, occurrence, after_statement))
        previous_end = code_stripped if code_stripped.endswith("else") else code_stripped[-1]
    return found
