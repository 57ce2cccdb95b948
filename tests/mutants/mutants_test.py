#!/usr/bin/env python3
"""The fault script, run on a made-up project of a few rules: its faults meet the four fates, each kind of fault
of names is made, the sanitizers catch what the tests miss, a fault that hangs the pictures is caught, and the
accepted list says which lines it covers."""

import re
import shutil
import subprocess
import sys
import tempfile
import types
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
SCRIPT = HERE.parent.parent / "scripts" / "mutants"


class TinyProject(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(tempfile.mkdtemp(prefix="mutants_test_"))
        cls.root = cls.folder / "tiny"
        shutil.copytree(HERE / "tiny", cls.root)
        cls.fates = cls.folder / "fates.tsv"
        cls.accepted = cls.folder / "accepted"

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def mutants(self, *arguments, path="src/rules/rules.cpp", fates=None):
        command = [sys.executable, str(SCRIPT), "--root", str(self.root), "--fates", str(fates or self.fates),
                   "--accepted", str(self.accepted), "--jobs", "2", *arguments, path]
        result = subprocess.run(command, capture_output=True, text=True, timeout=600)
        return result.returncode, result.stdout + result.stderr

    def counts(self, output, row="src/rules/rules\\.cpp"):
        found = re.search(rf"^{row}\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)$", output, re.M)
        self.assertIsNotNone(found, output)
        names = ("made", "caught", "newly", "survived", "accepted", "uncompiled", "unchanged", "untried")
        return dict(zip(names, map(int, found.groups())))

    def test_a_survivor_that_the_sanitizer_catches_counts_as_caught(self):
        fates = self.folder / "bounds.tsv"
        self.accepted.write_text("")
        code, output = self.mutants("--kinds", "comparison", "--sanitize", path="src/rules/bounds.cpp", fates=fates)
        self.assertEqual(code, 0, output)
        self.assertIn("1 survivors to try on the sanitize preset", output)
        self.assertEqual(self.counts(output, "src/rules/bounds\\.cpp"), {
            "made": 1, "caught": 1, "newly": 0, "survived": 0, "accepted": 0, "uncompiled": 0, "unchanged": 0,
            "untried": 0})
        self.assertRegex(fates.read_text(), r"\tcomparison@\d+:<=><=\tcaught\tsurvived\trules_tests .*\(sanitize\)\n")

    def test_a_fault_that_hangs_the_pictures_is_caught_when_they_overrun(self):
        fates = self.folder / "tiles.tsv"
        self.accepted.write_text("")
        code, output = self.mutants("--kinds", "arithmetic", "--all", "--with-pictures", path="src/rules/tiles.cpp",
                                    fates=fates)
        self.assertEqual(code, 0, output)
        self.assertEqual(self.counts(output, "src/rules/tiles\\.cpp")["caught"], 2, output)
        rows = [line.split("\t") for line in fates.read_text().splitlines()]
        catchers = {fault: catcher for _, _, fault, _, _, catcher in rows}
        self.assertEqual(catchers, {"arithmetic@40:+==>-=": "Pictures.tiny (timed out)",  # left -= tile
                                    "arithmetic@63:+=>-": "Pictures.tiny"})  # count - 1

    def test_each_fate_is_met_reported_and_kept_for_the_next_run(self):
        self.accepted.write_text("")
        code, output = self.mutants("--all")
        self.assertEqual(code, 1, output)
        self.assertEqual(self.counts(output), {"made": 4, "caught": 1, "newly": 0, "survived": 1, "accepted": 0,
                                               "uncompiled": 1, "unchanged": 1, "untried": 0})
        self.assertIn("src/rules/rules.cpp:19: survived", output)
        self.assertIn("before: size -= kStep;", output)
        self.assertIn("after:  size += kStep;", output)
        fates = sorted(line.split("\t")[3] for line in self.fates.read_text().splitlines())
        self.assertEqual(fates, ["caught", "survived", "unchanged", "uncompiled"])

        # A test written for the survivor catches it when it is tried again, and nothing else is tried.
        test = self.root / "tests/rules_test.cpp"
        test.write_text(test.read_text().replace("    Rest();", "    Rest();\n    Shrink(size);\n    Shrink(size);"))
        test.write_text(test.read_text().replace("size == 2 ?", "size == 0 ?"))
        code, output = self.mutants("--all", "--again")
        self.assertEqual(code, 0, output)
        self.assertIn("4 known, 1 to try", output)
        self.assertEqual(self.counts(output)["newly"], 1)

        # A changed line is tried afresh and its old fate is forgotten. A line entry whose text stands twice in
        # the file is refused before anything is tried, until it says which functions hold its lines.
        rules = self.root / "src/rules/rules.cpp"
        twice = "\nvoid {}(int& size) {{\n    size *= 2;\n}}\n"
        rules.write_text(rules.read_text().replace("size += kStep;", "size += kStep * 1;") +
                         twice.format("Twice") + twice.format("Double"))
        self.assertIn("10 faults in 1 files; 3 known, 0 to try", self.mutants("--all", "--report")[1])
        entries = ("## a step of one is the same either way\n"
                   "src/rules/rules.cpp  fault  size += kStep * 1; => size += kStep / 1;\n"
                   "## nothing calls them\n"
                   "src/rules/rules.cpp  line{}  size *= 2;\n"
                   "src/rules/rules.cpp  line  size *= 3;\n")
        self.accepted.write_text(entries.format(""))
        code, output = self.mutants("--all")
        self.assertEqual(code, 2, output)
        self.assertIn("accepted:4: src/rules/rules.cpp  line  size *= 2; stands on lines 26, 30", output)
        self.assertEqual(len(self.fates.read_text().splitlines()), 4)

        # An accepted fault is tried all the same, an accepted survivor fails no run, and each entry tells how
        # many tried faults it covers.
        self.accepted.write_text(entries.format("@Twice,Double#1"))
        code, output = self.mutants("--all")
        self.assertEqual(code, 0, output)
        self.assertIn("10 faults in 1 files; 3 known, 7 to try", output)
        self.assertEqual(len(self.fates.read_text().splitlines()), 10)
        self.assertEqual(self.counts(output)["accepted"], 4)
        self.assertIn("4  nothing calls them", output)
        self.assertRegex(output, r"\n +1  accepted:2  src/rules/rules.cpp  fault  size \+= kStep \* 1; =>")
        self.assertRegex(output, r"\n +4  accepted:4  src/rules/rules.cpp  line@Twice,Double#1  size \*= 2;\n")
        self.assertRegex(output, r"accepted list accepted:5: .*size \*= 3; matches no line")
        self.assertEqual(self.mutants("--sample", "2")[1].splitlines()[0],
                         "2 faults in 1 files; 2 known, 0 to try with 2 jobs")

    def test_each_kind_of_name_is_made_and_kept_under_its_kind(self):
        code, output = self.mutants("--list", "--all", path="src/rules/names.cpp")
        self.assertEqual(code, 0, output)
        made = {
            "literal": ('Cells("wide");', 'Cells("tall");'),
            "member": ("box.width + wide", "box.height + wide"),
            "enumerator": ("side == Side::Left", "side == Side::Right"),
            "twin": ("std::floor(value)", "std::round(value)"),
            "swap": ("Area(across, down)", "Area(down, across)"),
            "default": ('Cells("tall", 1);', 'Cells("tall");'),
            "variable": ("return width * (height + 1);", "return height * (height + 1);"),
        }
        for kind, (before, after) in made.items():
            with self.subTest(kind=kind):
                self.assertRegex(output, rf"\n[^\n]*: {kind}: [^\n]*{re.escape(before)}[^\n]* => "
                                         rf"[^\n]*{re.escape(after)}")

        # With the kinds chosen, a line's fault is drawn among them alone; nothing tests these rules, so the
        # faults that compile survive, and the fates file names their kind.
        fates = self.folder / "names.tsv"
        self.accepted.write_text("")
        code, output = self.mutants("--kinds", "twin", path="src/rules/names.cpp", fates=fates)
        self.assertEqual(code, 1, output)
        self.assertEqual(self.counts(output, "src/rules/names\\.cpp")["survived"], 1)
        self.assertRegex(output, r"\ntwin +1 +0 +0 +1 ")
        self.assertRegex(fates.read_text(), r"\ttwin@\d+:floor=>(round|ceil)\tsurvived\t")


class SharedFates(unittest.TestCase):
    def test_the_latest_fate_of_a_fault_wins_whichever_run_wrote_it(self):
        sys.dont_write_bytecode = True
        sys.path.insert(0, str(SCRIPT.parent))
        from mutation.fates import Fates

        folder = Path(tempfile.mkdtemp(prefix="mutants_fates_"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        shrunk, grown = (types.SimpleNamespace(key=("src/rules/rules.cpp", digest, f"number@9:{old}=>{new}"))
                         for digest, old, new in (("a1", "1", "2"), ("b2", "3", "4")))
        first, second = Fates(folder / "fates.tsv"), Fates(folder / "fates.tsv")
        first.put(shrunk, "survived")
        second.put(shrunk, "caught", "rules_tests (sanitize)")  # a later run, such as one on the sanitizers
        first.put(grown, "caught", "rules_tests")
        self.assertEqual(Fates(folder / "fates.tsv").records, {
            shrunk.key: ("caught", "survived", "rules_tests (sanitize)"),
            grown.key: ("caught", "caught", "rules_tests")})


if __name__ == "__main__":
    unittest.main()
