#!/usr/bin/env python3
"""Runs one driver scenario in a fresh data folder and compares what it prints with the
scenario's expected output (SCENARIO with .expected in place of .drive)."""
import difflib
import pathlib
import subprocess
import sys
import tempfile

driver, scenario = sys.argv[1], pathlib.Path(sys.argv[2])
expected = scenario.with_suffix(".expected").read_text(encoding="utf-8")
with tempfile.TemporaryDirectory(prefix="runefell-drive-") as data:
    run = subprocess.run([driver, "--seed", "7", "--data", data, "--now", "2026-01-05T10:00", str(scenario)],
                         capture_output=True, text=True, timeout=120)
if run.returncode != 0 or run.stdout != expected:
    sys.stdout.writelines(difflib.unified_diff(expected.splitlines(True), run.stdout.splitlines(True),
                                               "expected", "printed"))
    sys.stdout.write(run.stderr[-4000:])
    print(f"{scenario.name}: exit {run.returncode}")
    sys.exit(1)
print(f"{scenario.name}: as expected")
