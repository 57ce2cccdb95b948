"""Makes one-line faults in the given source files and reports those that every test misses.

Each fault is built on the debug preset in a work tree of its own under build/mutants/, several at once, and every
one is tried before the accepted list is read: the list only explains survivors. Faults of the kinds that read one
name for another come from libclang, which reads the compile commands of the tidy preset.

Each fault's fate is kept in tests/mutants/fates.tsv, keyed by the file and the line's text, so that a pass goes on
where it stopped and a changed line is tried again. tests/mutants/accepted/ lists the survivors that need no test,
with their reasons.

    scripts/mutants src/match                 one fault a line of every file under src/match
    scripts/mutants --sample 40 src/lobby/x.cpp
    scripts/mutants --all src/core/time.cpp   every fault of every line
    scripts/mutants --kinds member,twin src   only faults of those kinds
    scripts/mutants --again src/match         the survivors once more, after new tests
    scripts/mutants --sanitize src/match      the survivors also under the sanitizers
    scripts/mutants --with-pictures src/lobby the tests' survivors also against the tour's pictures
    scripts/mutants --reasons look --again --with-pictures src   the survivors that the list calls looks, once more
    scripts/mutants --list src                the faults that a pass would try, and their kinds, trying nothing
    scripts/mutants --report src              what the fates file says, trying nothing
"""

from __future__ import annotations

import argparse
import os
import random
import re
import sys
from pathlib import Path

from .accepted import Accepted, read_accepted
from .fates import Fates
from .faults import KINDS, NAME_KINDS, faults_of_file, one_per_line
from .names import Names
from .report import listing, report
from .trying import try_all

SOURCE_SUFFIXES = {".cpp", ".h"}
LEFT_OUT = ("src/main.cpp", "src/platform/render/")


def given_files(root: Path, given: list[str]) -> list[str]:
    files = set()
    for item in given:
        path = (root / item).resolve()
        if not path.exists():
            sys.exit(f"no such file or folder: {item}")
        candidates = [path] if path.is_file() else [p for p in path.rglob("*") if p.is_file()]
        for candidate in candidates:
            relative = candidate.relative_to(root).as_posix()
            if candidate.suffix in SOURCE_SUFFIXES and not relative.startswith(LEFT_OUT):
                files.add(relative)
    return sorted(files)


def chosen_kinds(text: str | None) -> tuple[str, ...]:
    if text is None:
        return KINDS
    kinds = tuple(kind.strip() for kind in text.split(",") if kind.strip())
    unknown = [kind for kind in kinds if kind not in KINDS]
    if unknown or not kinds:
        sys.exit(f"unknown kinds: {', '.join(unknown)}; the kinds are {', '.join(KINDS)}")
    return kinds


def explained_as(accepted: Accepted, fault, pattern: re.Pattern) -> bool:
    reason = accepted.reason_for(fault)
    return reason is not None and pattern.search(reason) is not None


def parse_options() -> argparse.Namespace:
    parser = argparse.ArgumentParser(prog="scripts/mutants", description=__doc__.split("\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog="\n".join(__doc__.split("\n")[1:]))
    parser.add_argument("paths", nargs="+", help="files or folders, relative to the project")
    parser.add_argument("--all", action="store_true", help="every fault of every line, not one a line")
    parser.add_argument("--sample", type=int, metavar="N", help="only N faults drawn at random")
    parser.add_argument("--seed", type=int, default=1, help="draws the faults (default: 1)")
    parser.add_argument("--kinds", metavar="KIND,...", help="only faults of these kinds: " + ", ".join(KINDS))
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2),
                        help="faults tried, or files read, at once (default: half the cores)")
    parser.add_argument("--with-playtests", action="store_true", help="also run the playtest tests")
    parser.add_argument("--with-pictures", action="store_true",
                        help="also compare the tour's pictures with their references")
    parser.add_argument("--sanitize", action="store_true",
                        help="try the survivors again on the sanitize preset, where a test that fails catches them")
    parser.add_argument("--again", action="store_true", help="only try again the survivors that the fates file holds")
    parser.add_argument("--no-coverage", action="store_true", help="run all the tests on every fault")
    parser.add_argument("--reasons", metavar="PATTERN",
                        help="only the faults that the accepted list explains by a reason that the pattern finds")
    parser.add_argument("--list", action="store_true", help="only list the faults and count their kinds")
    parser.add_argument("--report", action="store_true", help="only report what the fates file holds")
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent.parent,
                        help=argparse.SUPPRESS)
    parser.add_argument("--fates", type=Path, help="default: tests/mutants/fates.tsv")
    parser.add_argument("--accepted", type=Path, help="a file or folder; default: tests/mutants/accepted/")
    return parser.parse_args()


def main() -> int:
    options = parse_options()
    root = options.root.resolve()
    kinds = chosen_kinds(options.kinds)
    files = given_files(root, options.paths)
    names = None
    if any(kind in NAME_KINDS for kind in kinds):
        names = Names(root, options.jobs)
        # The texts that a function takes are gathered from the whole project.
        project = given_files(root, ["src"]) if "literal" in kinds and (root / "src").is_dir() else []
        names.read(sorted(set(project) | set(files)))
    every = [fault for path in files for fault in faults_of_file(root, path, names, kinds)]
    chosen = every if options.all else one_per_line(every, options.seed)
    if options.sample is not None:
        chosen = random.Random(options.seed).sample(chosen, min(options.sample, len(chosen)))
    chosen.sort(key=lambda fault: (fault.path, fault.line, fault.column))
    if options.list:
        listing(chosen, every, show=True)
        return 0

    fates = Fates(options.fates or root / "tests/mutants/fates.tsv")
    accepted = Accepted(read_accepted(options.accepted or root / "tests/mutants/accepted"), root)
    refused = accepted.refusals(files)
    if refused:
        print("\n".join(refused), file=sys.stderr)
        return 2
    if not options.report:
        fates.forget_lost_lines(set(files), every, kinds)
    if options.reasons:
        pattern = re.compile(options.reasons)
        chosen = [fault for fault in chosen if explained_as(accepted, fault, pattern)]
    to_try = [fault for fault in chosen if not options.report and
              (fates.get(fault) is None if not options.again else
               fates.get(fault) is not None and fates.get(fault)[0] == "survived")]
    known = sum(1 for fault in chosen if fates.get(fault) is not None)
    print(f"{len(chosen)} faults in {len(files)} files; {known} known, "
          f"{len(to_try)} to try with {options.jobs} jobs", flush=True)
    if to_try:
        try_all(root, to_try, fates, options)
    if options.sanitize and not options.report:
        survivors = [fault for fault in chosen if fates.get(fault) and fates.get(fault)[0] == "survived"]
        print(f"{len(survivors)} survivors to try on the sanitize preset", flush=True)
        if survivors:
            try_all(root, survivors, fates, options, preset="sanitize")

    # Only now is the list read: it explains survivors, and nothing that was not tried.
    return report(chosen, every, fates, accepted, files, every_kind=kinds == KINDS)
