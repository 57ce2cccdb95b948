"""Trying faults: work trees, each a copy of the project built on a preset, where a fault is compiled and the tests
that can meet it are run, several faults at once.

A fault that does not compile, or whose object file without debug information is the original's, is dropped
untested. The rest run with fail-fast: first the tests that caught earlier faults of the same file, then the tests
that run the fault's line, as counted on a long pass by a build for coverage; where the counts do not know the line,
every program, the one of the fault's own floor first.
"""

from __future__ import annotations

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from .fates import Fates
from .faults import Fault

# ---------------------------------------------------------------------------------------------------------------
# Work trees: a copy of the project each, built on a preset.


def project_files(root: Path) -> list[Path]:
    skipped = {"build", ".git", ".cache"}
    files = []
    for directory, folders, names in os.walk(root):
        if Path(directory) == root:
            folders[:] = [folder for folder in folders if folder not in skipped]
        folders[:] = [folder for folder in folders if not folder.startswith(".") or folder == ".ci"]
        files.extend(Path(directory, name) for name in names)
    return files


def run(command: list[str], cwd: Path, env: dict, timeout: float | None = None) -> subprocess.CompletedProcess:
    return subprocess.run(command, cwd=cwd, env=env, timeout=timeout, text=True, errors="replace",
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT)


class WorkTree:
    def __init__(self, root: Path, place: Path, ninja_jobs: int, ctest_groups: list[str], settings: list[str] = (),
                 preset: str = "debug"):
        self.root = root
        self.settings = list(settings)
        self.place = place
        self.preset = preset
        self.build = place / "build" / preset
        self.ninja_jobs = ninja_jobs
        self.ctest_groups = ctest_groups  # patterns of the CTest tests run after the test programs, each in turn
        self.env = dict(os.environ, CCACHE_BASEDIR=str(place), SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        for name in ("DISPLAY", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        self.originals: dict[str, bytes] = {}
        self.objects: dict[str, str] = {}
        self.programs: list[str] = []
        self.durations: dict[str, float] = {}

    def prepare(self) -> None:
        """Brings the copy up to date with the project, leaving alone the files that have not changed, and builds it."""
        wanted = {source.relative_to(self.root) for source in project_files(self.root)}
        if self.place.exists():
            for left in project_files(self.place):
                if left.relative_to(self.place) not in wanted:
                    left.unlink()
        for source in project_files(self.root):
            target = self.place / source.relative_to(self.root)
            if target.parent.is_file():
                target.parent.unlink()
            if target.exists() and target.stat().st_size == source.stat().st_size and \
                    target.read_bytes() == source.read_bytes():
                continue
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(source, target)  # with a new time, so that whatever a stopped run left is rebuilt
        if not (self.build / "build.ninja").exists():
            configured = run(["cmake", "--preset", self.preset, "--log-level=WARNING", *self.settings], self.place,
                             self.env)
            if configured.returncode:
                sys.exit(f"configuring {self.place} failed:\n{configured.stdout[-3000:]}")
        built = run(["ninja", "-C", str(self.build)], self.place, self.env)
        if built.returncode:
            sys.exit(f"building {self.place} failed:\n{built.stdout[-3000:]}")
        self.programs = sorted(path.name for path in self.build.glob("*_tests") if os.access(path, os.X_OK))
        commands = json.loads((self.build / "compile_commands.json").read_text())
        for entry in commands:
            source = Path(entry["file"])
            if source.is_relative_to(self.place):
                words = shlex.split(entry["command"])
                self.objects[source.relative_to(self.place).as_posix()] = words[words.index("-o") + 1]

    def stripped_object(self, path: str) -> bytes:
        with tempfile.NamedTemporaryFile(dir=self.build, suffix=".o") as stripped:
            subprocess.run(["objcopy", "--strip-debug", self.objects[path], stripped.name],
                           cwd=self.build, check=True, capture_output=True)
            return Path(stripped.name).read_bytes()

    def ninja(self, *targets: str) -> subprocess.CompletedProcess:
        # What a fault compiles into is never wanted again, so it stays out of the compiler cache.
        return run(["ninja", "-C", str(self.build), f"-j{self.ninja_jobs}", f"-l{os.cpu_count()}", *targets],
                   self.place, dict(self.env, CCACHE_READONLY="1"))

    def test_order(self, path: str) -> list[str]:
        floor = path.split("/")[1] if path.count("/") > 1 else ""
        own = [program for program in self.programs if program == f"{floor}_tests"]
        rest = sorted((program for program in self.programs if program not in own),
                      key=lambda program: self.durations.get(program, 0))
        return own + rest

    def run_tests(self, fault: Fault, catchers: list[str], coverage: Coverage | None) -> str | None:
        """What caught the fault, as 'program Suite.Test', or None when every test passed."""
        learned = self._grouped(catchers)
        if learned:
            caught = self._run_at_once(learned)
            if caught:
                return caught
        covering = coverage.tests_of(fault) if coverage else None
        if covering is not None:
            # Only the tests that run the line can meet its fault.
            caught = self._run_at_once(self._grouped(covering)) if covering else None
        else:
            own, *rest = self.test_order(fault.path)
            caught = self._run_at_once([(own, None)]) or self._run_at_once([(program, None) for program in rest])
        if caught:
            return caught
        for pattern in self.ctest_groups:
            # A fault can make a picture or a playtest run forever, which is as plain a failure as any.
            result = self._run_group(pattern, timeout=60 + 4 * self.durations.get(pattern, 600))
            if result.returncode:
                failed = re.search(r"\d+ - ((?:Playtest|Pictures)\S*) \((\w+)", result.stdout)
                if not failed:
                    return pattern
                return f"{failed.group(1)} (timed out)" if failed.group(2) == "Timeout" else failed.group(1)
        return None

    def _run_group(self, pattern: str, timeout: float | None = None) -> subprocess.CompletedProcess:
        command = ["ctest", "--test-dir", str(self.build), "-R", pattern, "--stop-on-failure",
                   "-j", str(self.ninja_jobs)]
        return run(command + (["--timeout", str(round(timeout))] if timeout else []), self.place, self.env)

    def _grouped(self, catchers: list[str]) -> list[tuple[str, list[str]]]:
        groups: dict[str, list[str]] = {}
        for catcher in catchers:
            program, _, test = catcher.partition(" ")
            if program in self.programs and test:
                groups.setdefault(program, []).append(test)
        return list(groups.items())

    def _command(self, program: str, tests: list[str] | None) -> list[str]:
        command = [str(self.build / program), "--gtest_fail_fast", "--gtest_brief=1"]
        if tests:
            command.append("--gtest_filter=" + ":".join(tests))
        return command

    def _run_at_once(self, runs: list[tuple[str, list[str] | None]]) -> str | None:
        """Runs the programs side by side; the first to fail stops the others and names what it caught."""
        running = {}
        for program, tests in runs:
            output = tempfile.TemporaryFile(mode="w+", errors="replace")
            process = subprocess.Popen(self._command(program, tests), cwd=self.build, env=self.env, text=True,
                                       stdout=output, stderr=subprocess.STDOUT, start_new_session=True)
            running[process] = (program, output, time.monotonic() + 60 + 4 * self.durations.get(program, 60))
        caught = None
        try:
            while running and caught is None:
                time.sleep(0.05)
                for process, (program, output, deadline) in list(running.items()):
                    code = process.poll()
                    if code is None and time.monotonic() > deadline:
                        caught = f"{program} (timed out)"
                    elif code is not None:
                        del running[process]
                        if code != 0:
                            output.seek(0)
                            failed = re.search(r"^\[  FAILED  \] (\S+)", output.read(), re.MULTILINE)
                            caught = f"{program} {failed.group(1)}" if failed else f"{program} (exit {code})"
                        output.close()
        finally:
            for process, (_, output, _) in running.items():
                try:
                    os.killpg(process.pid, 9)
                except ProcessLookupError:
                    pass
                process.wait()
                output.close()
        return caught

    def measure(self) -> None:
        """Checks that every test passes without a fault, and times each program and each group of CTest tests for
        its time limit."""
        for program in self.programs:
            self.durations[program] = 600
        started = time.monotonic()
        caught = self._run_at_once([(program, None) for program in self.programs])
        if caught:
            sys.exit(f"the tests fail without any fault: {caught}")
        for program in self.programs:
            self.durations[program] = time.monotonic() - started
        for pattern in self.ctest_groups:
            started = time.monotonic()
            if self._run_group(pattern).returncode:
                sys.exit(f"the tests fail without any fault: {pattern}")
            self.durations[pattern] = time.monotonic() - started

    def try_fault(self, fault: Fault, catchers: list[str], coverage: Coverage | None) -> tuple[str, str]:
        source = self.place / fault.path
        if fault.path not in self.originals:
            self.originals[fault.path] = source.read_bytes()
        original = self.originals[fault.path]
        is_unit = fault.path in self.objects
        if is_unit and self.ninja(self.objects[fault.path]).returncode:
            sys.exit(f"{self.place}: {fault.path} does not compile without a fault")
        baseline = self.stripped_object(fault.path) if is_unit else None
        lines = original.decode("utf-8").split("\n")
        assert lines[fault.line - 1] == fault.text, f"{fault.path}:{fault.line} differs from the scanned line"
        lines[fault.line - 1] = fault.mutated
        try:
            source.write_text("\n".join(lines), encoding="utf-8")
            if is_unit:
                if self.ninja(self.objects[fault.path]).returncode:
                    return "uncompiled", ""
                if self.stripped_object(fault.path) == baseline:
                    return "unchanged", ""
            # Only the programs that will run are linked.
            covering = coverage.tests_of(fault) if coverage else None
            targets = list(self.programs) if covering is None else \
                sorted({program for program, _ in self._grouped(catchers + covering)})
            targets += ["playtest"] if self.ctest_groups else []
            if targets and self.ninja(*targets).returncode:
                return "uncompiled", ""
            caught = self.run_tests(fault, catchers, coverage)
            return ("caught", caught) if caught else ("survived", "")
        finally:
            source.write_bytes(original)
            os.utime(source)


# ---------------------------------------------------------------------------------------------------------------
# Which tests run which lines: a fault on a line that a test never runs cannot make that test fail.


class Coverage:
    """Built from a run of each test on its own in a tree compiled for coverage, and kept in build/mutants."""

    def __init__(self, data: dict):
        self.tests: list[str] = data["tests"]
        self.lines: dict[str, dict[str, list[int]]] = data["lines"]

    def tests_of(self, fault: Fault) -> list[str] | None:
        """The tests that run the fault's line, or None where the line is not one that the counts know."""
        covering = self.lines.get(fault.path, {}).get(str(fault.line))
        return None if covering is None else [self.tests[index] for index in covering]

    @staticmethod
    def digest(root: Path) -> str:
        # How the counts are read is part of what they say, so the script's own text is in the fingerprint.
        hashed = hashlib.sha1(Path(__file__).read_bytes())
        for folder in ("src", "tests"):
            for path in sorted((root / folder).rglob("*")):
                if path.is_file() and "mutants" not in path.parts:
                    hashed.update(path.relative_to(root).as_posix().encode() + b"\0" + path.read_bytes())
        return hashed.hexdigest()

    @classmethod
    def load(cls, root: Path) -> Coverage | None:
        stored = root / "build" / "mutants" / "coverage.json"
        if not stored.exists():
            return None
        data = json.loads(stored.read_text())
        return cls(data) if data.get("digest") == cls.digest(root) else None

    @classmethod
    def measure(cls, root: Path) -> Coverage:
        tree = WorkTree(root, root / "build" / "mutants" / "coverage", os.cpu_count() or 2, [],
                        ["-DCMAKE_CXX_FLAGS=--coverage", "-DCMAKE_EXE_LINKER_FLAGS=--coverage"])
        started = time.monotonic()
        print("measuring which tests run which lines", flush=True)
        digest = cls.digest(root)
        tree.prepare()
        for stale in tree.build.rglob("*.gcda"):
            stale.unlink()
        tests = [f"{program} {test}" for program in tree.programs for test in listed_tests(tree, program)]
        # The tests' own objects count too: an inline function of a header may run from the copy that a test's
        # object holds.
        notes = list(tree.build.rglob("*.gcno"))
        workers = os.cpu_count() or 2
        lines: dict[str, dict[str, list[int]]] = {}
        # Reading the counts takes longer than the tests, so each slice has a process of its own.
        with concurrent.futures.ProcessPoolExecutor(workers) as pool:
            slices = [pool.submit(measure_slice, root, tree, notes, tests, worker, workers)
                      for worker in range(workers)]
            for done in concurrent.futures.as_completed(slices):
                for index, counted in done.result():
                    for ran_path, ran_lines, known_lines in counted:
                        file_lines = lines.setdefault(ran_path, {})
                        for line in known_lines:
                            file_lines.setdefault(line, [])
                        for line in ran_lines:
                            file_lines[line].append(index)
        for file_lines in lines.values():
            for covering in file_lines.values():
                covering.sort()
        data = {"digest": digest, "tests": tests, "lines": lines}
        (root / "build" / "mutants" / "coverage.json").write_text(json.dumps(data))
        print(f"measured {len(tests)} tests in {(time.monotonic() - started) / 60:.1f} min", flush=True)
        return cls(data)


def measure_slice(root: Path, tree: WorkTree, notes: list[Path], tests: list[str], worker: int, workers: int):
    """Runs every workers-th test on its own, each writing its counts beside links to the notes of the build."""
    mirror = root / "build" / "mutants" / "coverage-runs" / str(worker)
    shutil.rmtree(mirror, ignore_errors=True)
    for note in notes:
        link = mirror / note.relative_to("/")
        link.parent.mkdir(parents=True, exist_ok=True)
        link.symlink_to(note)
    env = dict(tree.env, GCOV_PREFIX=str(mirror), GCOV_PREFIX_STRIP="0")
    results = []
    for index in range(worker, len(tests), workers):
        program, _, test = tests[index].partition(" ")
        run([str(tree.build / program), f"--gtest_filter={test}"], tree.build, env, timeout=900)
        counts = list(mirror.rglob("*.gcda"))
        results.append((index, read_counts(counts, tree.place)))
        for count in mirror.rglob("*.gcda"):
            count.unlink()
    return results


def listed_tests(tree: WorkTree, program: str) -> list[str]:
    listed = run([str(tree.build / program), "--gtest_list_tests"], tree.build, tree.env, timeout=120).stdout
    tests, suite = [], ""
    for line in listed.split("\n"):
        if line and not line.startswith(" "):
            suite = line.split()[0]
        elif line.strip() and suite:
            tests.append(suite + line.split()[0])
    return tests


def read_counts(counts: list[Path], place: Path):
    """For each source file of the project in the counts: the lines run, and every line that has a count."""
    found: dict[str, tuple[set[str], set[str]]] = {}
    for start in range(0, len(counts), 200):
        result = subprocess.run(["gcov", "--json-format", "--stdout", *map(str, counts[start:start + 200])],
                                cwd=place, capture_output=True, text=True, errors="replace")
        for document in result.stdout.split("\n"):
            if not document.startswith("{"):
                continue
            counted = json.loads(document)
            for record in counted["files"]:
                path = Path(os.path.normpath(Path(counted["current_working_directory"]) / record["file"]))
                if not path.is_relative_to(place / "src"):
                    continue
                ran, known = found.setdefault(path.relative_to(place).as_posix(), (set(), set()))
                for line in record["lines"]:
                    known.add(str(line["line_number"]))
                    if line["count"] > 0:
                        ran.add(str(line["line_number"]))
    return [(path, ran, known) for path, (ran, known) in found.items()]


# ---------------------------------------------------------------------------------------------------------------
# A pass over many faults.


def floor_of(path: str) -> str:
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else parts[0]


def catchers_by_file(fates: Fates) -> dict[str, list[str]]:
    """The tests that caught faults in each file, most often first: the likeliest to catch the next one."""
    counts: dict[str, dict[str, int]] = {}
    for (path, _, _), (fate, _, catcher) in fates.records.items():
        if fate == "caught" and " " in catcher and "(" not in catcher:
            counts.setdefault(path, {}).setdefault(catcher, 0)
            counts[path][catcher] += 1
    return {path: sorted(tests, key=tests.get, reverse=True)[:8] for path, tests in counts.items()}


def try_all(root: Path, faults: list[Fault], fates: Fates, options, preset: str = "debug") -> None:
    """Tries each fault and keeps its fate. On the sanitize preset, a fault that a test now fails is caught."""
    jobs = max(1, min(options.jobs, len(faults)))
    ninja_jobs = os.cpu_count() or 2  # held back by the load limit when the other jobs are busy
    ctest_groups = ["^Playtest\\."] if options.with_playtests else []
    ctest_groups += ["^Pictures"] if options.with_pictures else []
    name = "tree" if preset == "debug" else preset
    trees = [WorkTree(root, root / "build" / "mutants" / f"{name}-{index}", ninja_jobs, ctest_groups, preset=preset)
             for index in range(jobs)]
    print(f"preparing {jobs} work trees", flush=True)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        list(pool.map(lambda tree: tree.prepare(), trees))
    trees[0].measure()
    for tree in trees[1:]:
        tree.durations = trees[0].durations
    # Counting which tests run which lines takes minutes, which pays only on a long pass.
    coverage = Coverage.load(root)
    if coverage is None and len(faults) > 100 and not options.no_coverage:
        coverage = Coverage.measure(root)

    # A fault in a header rebuilds every file that includes it, so those wait until the rest are done. The
    # floors take turns, so that each has survivors to look at early on.
    counted: dict[tuple[str, bool], int] = {}
    turns: dict[Fault, int] = {}
    for fault in faults:
        group = (floor_of(fault.path), fault.path.endswith(".h"))
        turns[fault] = counted[group] = counted.get(group, 0) + 1
    faults = sorted(faults, key=lambda fault: (fault.path.endswith(".h"), turns[fault]))
    queue, lock, started = list(reversed(faults)), threading.Lock(), time.monotonic()
    done = [0]
    learned = catchers_by_file(fates)

    def work(tree: WorkTree) -> None:
        while True:
            with lock:
                if not queue:
                    return
                fault = queue.pop()
            counts = None if options.no_coverage else coverage
            fate, catcher = tree.try_fault(fault, learned.get(fault.path, []), counts)
            if preset != "debug":
                if fate != "caught":
                    fate, catcher = "survived", ""  # what the preset does not catch stays as the debug build left it
                else:
                    catcher = f"{catcher} ({preset})"
            fates.put(fault, fate, catcher)
            with lock:
                if fate == "caught" and preset == "debug" and catcher not in learned.setdefault(fault.path, []):
                    learned[fault.path] = ([catcher] + learned[fault.path])[:8]
                done[0] += 1
                elapsed = time.monotonic() - started
                print(f"[{done[0]}/{len(faults)} {elapsed / 60:.0f} min] {fate:<10} {fault.path}:{fault.line} "
                      f"{fault.kind} {fault.old!r} -> {fault.new!r}" + (f"  ({catcher})" if catcher else ""),
                      flush=True)

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        list(pool.map(work, trees))
    print(f"tried {len(faults)} faults in {(time.monotonic() - started) / 60:.1f} min with {jobs} jobs", flush=True)
