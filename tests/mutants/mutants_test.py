#!/usr/bin/env python3
"""The fault script, run on a made-up project of one rule whose four faults meet the four fates."""

import re
import shutil
import subprocess
import sys
import tempfile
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

    def mutants(self, *arguments):
        command = [sys.executable, str(SCRIPT), "--root", str(self.root), "--fates", str(self.fates),
                   "--accepted", str(self.accepted), "--jobs", "2", *arguments, "src/rules/rules.cpp"]
        result = subprocess.run(command, capture_output=True, text=True, timeout=600)
        return result.returncode, result.stdout + result.stderr

    def counts(self, output):
        row = re.search(r"^src/rules/rules\.cpp\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)$", output, re.M)
        self.assertIsNotNone(row, output)
        names = ("made", "caught", "newly", "survived", "accepted", "uncompiled", "unchanged", "untried")
        return dict(zip(names, map(int, row.groups())))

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
        self.assertIn("3 known, 1 to try", output)
        self.assertEqual(self.counts(output)["newly"], 1)

        # A changed line is tried afresh and its old fate is forgotten; an accepted fault is tried all the same,
        # and an accepted survivor fails no run.
        rules = self.root / "src/rules/rules.cpp"
        rules.write_text(rules.read_text().replace("size += kStep;", "size += kStep * 1;") +
                         "\nvoid Twice(int& size) {\n    size *= 2;\n}\n")
        self.accepted.write_text("## a step of one is the same either way\n"
                                 "src/rules/rules.cpp  fault  size += kStep * 1; => size += kStep / 1;\n"
                                 "## nothing calls it\n"
                                 "src/rules/rules.cpp  line  size *= 2;\n"
                                 "src/rules/rules.cpp  line  size *= 3;\n")
        code, output = self.mutants("--all")
        self.assertEqual(code, 0, output)
        self.assertIn("8 faults in 1 files; 3 known, 5 to try", output)
        self.assertEqual(len(self.fates.read_text().splitlines()), 8)
        self.assertEqual(self.counts(output)["accepted"], 2)
        self.assertIn("2  nothing calls it", output)
        self.assertRegex(output, r"accepted list accepted:5: .*size \*= 3; matches no line")
        self.assertEqual(self.mutants("--sample", "2")[1].splitlines()[0],
                         "2 faults in 1 files; 2 known, 0 to try with 2 jobs")

if __name__ == "__main__":
    unittest.main()
