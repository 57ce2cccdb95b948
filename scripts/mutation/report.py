"""The report: the survivors that the list does not explain, what came of the faults by file, floor and kind, and
how many tried faults each entry of the list covers."""

from __future__ import annotations

from .accepted import Accepted
from .fates import Fates
from .faults import KINDS, Fault
from .trying import floor_of

COLUMNS = ("made", "caught", "newly", "survived", "accepted", "uncompiled", "unchanged", "untried")


def summary_table(rows: dict[str, dict[str, int]], heading: str) -> list[str]:
    width = max([len(heading)] + [len(name) for name in rows])
    out = [f"{heading:<{width}}  " + "  ".join(f"{column:>10}" for column in COLUMNS)]
    totals = {column: 0 for column in COLUMNS}
    for name, counts in sorted(rows.items()):
        out.append(f"{name:<{width}}  " + "  ".join(f"{counts.get(column, 0):>10}" for column in COLUMNS))
        for column in COLUMNS:
            totals[column] += counts.get(column, 0)
    out.append(f"{'all':<{width}}  " + "  ".join(f"{totals[column]:>10}" for column in COLUMNS))
    return out


def report(chosen: list[Fault], every: list[Fault], fates: Fates, accepted: Accepted, files: list[str],
           every_kind: bool) -> int:
    per_file: dict[str, dict[str, int]] = {}
    per_floor: dict[str, dict[str, int]] = {}
    per_kind: dict[str, dict[str, int]] = {}
    by_reason: dict[str, int] = {}
    survivors = []
    for fault in chosen:
        record = fates.get(fault)
        fate = record[0] if record else "untried"
        reason = accepted.reason_for(fault) if fate == "survived" else None
        if reason:
            fate = "accepted"
            by_reason[reason] = by_reason.get(reason, 0) + 1
        elif fate == "survived":
            survivors.append(fault)
        for table, name in ((per_file, fault.path), (per_floor, floor_of(fault.path)), (per_kind, fault.kind)):
            counts = table.setdefault(name, {})
            if fate != "untried":
                counts["made"] = counts.get("made", 0) + 1
            counts[fate] = counts.get(fate, 0) + 1
            # Caught by a test written after the fault first survived.
            if fate == "caught" and record[1] == "survived" and not record[2].endswith("(sanitize)"):
                counts["newly"] = counts.get("newly", 0) + 1

    for fault in survivors:
        print(f"{fault.path}:{fault.line}: survived ({fault.kind})")
        print(f"    before: {fault.text.strip()}")
        print(f"    after:  {fault.mutated.strip()}")
    print()
    print("\n".join(summary_table(per_file, "file")))
    if len(per_floor) > 1:
        print()
        print("\n".join(summary_table(per_floor, "floor")))
    print()
    print("\n".join(summary_table(per_kind, "kind")))
    if by_reason:
        print("\naccepted, by reason:")
        for reason, count in sorted(by_reason.items(), key=lambda item: -item[1]):
            print(f"{count:>8}  {reason}")
    counted = accepted.counts(files, every, lambda fault: fates.get(fault) is not None)
    if counted:
        print("\naccepted list, the tried faults that each entry covers:")
        for entry, count in counted:
            print(f"{count:>8}  {entry.where}  {entry.written}")
    survived = accepted.counts(files, every, lambda fault: (fates.get(fault) or ("untried",))[0] == "survived")
    for (entry, tried), (_, explained) in zip(counted, survived):
        if tried and not explained:
            print(f"accepted list {entry.where}: {entry.written} explains no survivor")
    for entry in accepted.stale(files, every, every_kind):
        print(f"accepted list {entry.where}: {entry.written} matches no line")
    print(f"\n{len(survivors)} survivors not on the accepted list")
    return 1 if survivors else 0


def listing(chosen: list[Fault], every: list[Fault], show: bool) -> None:
    """The faults that a pass would try, and how many of each kind a scan makes, trying nothing."""
    if show:
        for fault in chosen:
            print(f"{fault.path}:{fault.line}: {fault.kind}: {fault.text.strip()} => {fault.mutated.strip()}")
    drawn = {kind: sum(1 for fault in chosen if fault.kind == kind) for kind in KINDS}
    made = {kind: sum(1 for fault in every if fault.kind == kind) for kind in KINDS}
    print(f"{'kind':<12}{'every':>8}{'chosen':>8}")
    for kind in KINDS:
        if made[kind]:
            print(f"{kind:<12}{made[kind]:>8}{drawn[kind]:>8}")
    print(f"{'all':<12}{len(every):>8}{len(chosen):>8}")
