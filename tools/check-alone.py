#!/usr/bin/env python3
"""Compiles every translation unit of src/, app/, bench/, fuzz/ and tests/ on its own, syntax only, and fails (exit 1)
when one does not compile or warns.

The test and release builds compile in unity batches, where a file may lean on an include or a
using-declaration of a neighbour in its batch; a developer's build without batches then breaks. This check
takes each file's command from a configuration without unity batches (its compile_commands.json), so every
file is parsed with exactly the project's flags but alone, and turns the compile into a syntax-only pass:
no code is generated, which keeps the check to a fraction of a build. Run with a clang configuration it also
keeps clang's warnings at zero (the project's -Wall -Wextra, and -Werror when the configuration has it).

Usage: tools/check-alone.py BUILD_DIR [-j JOBS]
"""
import argparse
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

CHECKED_FOLDERS = ("src", "app", "bench", "fuzz", "tests")


def syntax_only(entry):
    """The entry's compile command with its output dropped and -fsyntax-only added."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a == "-o":
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD") or a.startswith("-MF") or a.startswith("-MT") or a.startswith("-MQ"):
            if a in ("-MF", "-MT", "-MQ"):
                skip = True
            continue
        out.append(a)
    out.insert(1, "-fsyntax-only")
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 2)
    opts = parser.parse_args()

    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(opts.build_dir, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)

    units = {}
    for e in entries:
        path = os.path.normpath(os.path.join(e.get("directory", ""), e["file"]))
        rel = os.path.relpath(path, root)
        if rel.split(os.sep)[0] not in CHECKED_FOLDERS or not rel.endswith(".cpp"):
            continue
        if "/Unity/" in path or "unity_" in os.path.basename(path):
            print(f"check-alone: {opts.build_dir} compiles in unity batches; configure it with KELVORA_UNITY=OFF")
            return 2
        # A file of two targets (the school generator) is checked once.
        units.setdefault(rel, e)
    if not units:
        print(f"check-alone: no translation unit of {', '.join(CHECKED_FOLDERS)} in {opts.build_dir}")
        return 2

    # The precompiled headers the commands name are built first (a few compiles), so that each file is
    # parsed with the same headers as in a build of the configuration.
    pch = set()
    for e in units.values():
        args = e["arguments"] if "arguments" in e else shlex.split(e["command"])
        for i, a in enumerate(args):
            if a == "-include-pch":
                path = next(b for b in args[i + 1:] if b != "-Xclang")
                pch.add(os.path.relpath(path, opts.build_dir))
    # Each header is made by its own command alone: through ninja it would wait for the libraries it
    # belongs to, which is the whole build this check avoids.
    for target in sorted(pch):
        command = subprocess.run(["ninja", "-C", opts.build_dir, "-t", "commands", "-s", target],
                                 capture_output=True, text=True)
        lines = command.stdout.strip().splitlines()
        built = subprocess.run(lines[-1], shell=True, cwd=opts.build_dir) if command.returncode == 0 and lines else None
        if built is None or built.returncode != 0:
            print(f"check-alone: the precompiled header {target} did not build")
            return 1

    def run(item):
        rel, e = item
        proc = subprocess.run(syntax_only(e), cwd=e.get("directory", "."), capture_output=True, text=True)
        return rel, proc.returncode, proc.stderr.strip()

    failed = []
    with ThreadPoolExecutor(max_workers=max(1, opts.jobs)) as pool:
        for rel, rc, err in pool.map(run, sorted(units.items())):
            if rc != 0 or err:
                failed.append(rel)
                print(f"--- {rel}\n{err}\n", flush=True)
    print(f"check-alone: {len(units)} translation units, {len(failed)} with errors or warnings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
