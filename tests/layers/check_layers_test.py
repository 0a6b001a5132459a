#!/usr/bin/env python3
"""The layer check rejects each break of the rules, and for that reason only.

Each folder here is a small source tree holding one break; the check runs
over it with src/layers.txt (or the tree's own layers.txt) and must report
exactly the lines listed for it. A folder named tests_* is a tests/ tree,
checked beside the real src/.
"""
import pathlib
import subprocess
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
CHECK = ROOT / "scripts" / "check-layers.py"

EXPECTED = {
    "curses_in_console": ["console/screen.cpp:1: console/ may not include <curses.h>"],
    "posix_in_console": ["console/echo.cpp:1: console/ may not include <unistd.h>"],
    "sodium_in_circuits": ["circuits/access_lock.cpp:1: circuits/ may not include <sodium.h>"],
    "unknown_library": ["numbers/formats.cpp:1: numbers/ may not include <boost/format.hpp>"],
    "complex_circuits_cycle": [
        "complex/complex_ops_dialog.cpp:1: complex/ may not include circuits/equivalent_branch.h",
        "the includes run in a cycle: circuits/ -> complex/ -> circuits/",
    ],
    "climbs_out": ['app/main.cpp:1: no ".." in an include: ../frontends/terminal_frontend.h'],
    "circuits_into_special": [
        "circuits/delta_star_dialog.cpp:1: circuits/ may not include special/hyperbolic.h"],
    "numbers_reads_console": ["numbers/formats.h:1: numbers/ may not include console/screen.h"],
    "app_past_the_descriptor": ["app/program.cpp:1: app/ may not include linsys/real_system.h"],
    "no_folder_named": [
        'console/screen.cpp:1: a quoted include names the folder of src/ it is in: "screen.h"'],
    "own_header_in_brackets": [
        "frontends/stream_frontend.cpp:1: the program's own headers are included in quotes:"
        " <console/console.h>"],
    "unknown_folder": ["extras/: a folder the layers do not name"],
    "link_missing": ["shell/CMakeLists.txt: links no toecalc_console, though shell/ includes console/"],
    "link_extra": [
        "complex/CMakeLists.txt: links toecalc_access, though no file of complex/ includes access/"],
    "readme_drift": [
        "README.md: its picture of the layers is not the one drawn from the layers"
        " (scripts/check-layers.py --write-readme draws it)"],
    "tests_console_reaches_app": [
        "tests_console_reaches_app/console/screen_test.cpp:2: console/ may not include"
        " support/program/program_harness.h, which includes app/program.h"],
    "tests_unmirrored": ["tests_unmirrored/unit/: a folder that mirrors no folder of the layers"],
    "layers_in_a_cycle": ["layers.txt: the uses run in a cycle: console/ -> numbers/ -> console/"],
}


def run_check(tree: pathlib.Path):
    if tree.name.startswith("tests_"):
        return subprocess.run([sys.executable, str(CHECK), str(ROOT / "src"), "--tests", str(tree)],
                              capture_output=True, text=True)
    args = [sys.executable, str(CHECK), str(tree)]
    if not (tree / "layers.txt").exists():
        args += ["--layers", str(ROOT / "src" / "layers.txt")]
    return subprocess.run(args, capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_each_break_is_reported_alone(self):
        for name, lines in EXPECTED.items():
            with self.subTest(name):
                done = run_check(HERE / name)
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stderr.splitlines(), lines)

    def test_every_fixture_says_what_it_breaks(self):
        fixtures = {p.name for p in HERE.iterdir() if p.is_dir() and p.name != "__pycache__"}
        self.assertEqual(fixtures, set(EXPECTED))

    def test_the_source_tree_and_its_tests_hold(self):
        done = subprocess.run([sys.executable, str(CHECK), str(ROOT / "src"),
                               "--tests", str(ROOT / "tests")], capture_output=True, text=True)
        self.assertEqual((done.returncode, done.stderr), (0, ""))


if __name__ == "__main__":
    unittest.main()
