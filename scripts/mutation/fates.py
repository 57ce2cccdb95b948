"""What each fault came to, kept in tests/mutants/fates.tsv so that a pass goes on where it stopped.

A line a fault, six columns apart by tabs: the path, a digest of the line's text and of how many earlier lines of
the file read the same, the fault as kind@column:old=>new, its fate, its first fate, and what caught it.
"""

from __future__ import annotations

import contextlib
import fcntl
import threading
from pathlib import Path

from .faults import Fault

FATES = ("caught", "survived", "uncompiled", "unchanged")


class Fates:
    """One line a fault: path, digest of the line, the fault, its fate, its first fate, and what caught it."""

    def __init__(self, path: Path):
        self.path = path
        self.lock = threading.Lock()
        self.records = self._read()

    def get(self, fault: Fault) -> tuple[str, str, str] | None:
        return self.records.get(fault.key)

    def put(self, fault: Fault, fate: str, catcher: str = "") -> None:
        with self._locked():
            earlier = self.records.get(fault.key)
            self.records[fault.key] = (fate, earlier[1] if earlier else fate, catcher)

    def forget_lost_lines(self, scanned: set[str], faults: list[Fault], kinds: tuple[str, ...]) -> None:
        """Drops the fates of the faults of the scanned kinds and files that no line of them can take any more."""
        live = {fault.key for fault in faults}
        with self._locked():
            for key in [key for key in self.records if key[0] in scanned and key not in live and
                        key[2].split("@", 1)[0] in kinds]:
                del self.records[key]

    def _read(self) -> dict[tuple[str, str, str], tuple[str, str, str]]:
        records = {}
        if self.path.exists():
            for line in self.path.read_text(encoding="utf-8").split("\n"):
                fields = line.split("\t")
                if len(fields) == 6:
                    records[tuple(fields[:3])] = tuple(fields[3:])
        return records

    @contextlib.contextmanager
    def _locked(self):
        """Another run may share the file. Each change is made to the file as it stands under the lock, so the
        latest fate of a fault wins, whichever run wrote it."""
        self.path.parent.mkdir(parents=True, exist_ok=True)
        with self.lock, open(self.path.with_suffix(".lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            self.records = self._read()
            yield
            lines = ["\t".join(key + value) for key, value in sorted(self.records.items())]
            temporary = self.path.with_suffix(".tmp")
            temporary.write_text("\n".join(lines) + ("\n" if lines else ""), encoding="utf-8")
            temporary.replace(self.path)
