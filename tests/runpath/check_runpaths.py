#!/usr/bin/env python3
"""Checks the run paths of the staged programs and libraries: an empty entry (or a relative
one) makes the dynamic loader look for libraries in the current folder, so a library file
planted in a user's project folder would be loaded into the tool.

    check_runpaths.py STAGE
"""
import os
import subprocess
import sys


def elf_files(stage):
    for sub in ("bin", "lib"):
        d = os.path.join(stage, sub)
        for name in sorted(os.listdir(d)):
            path = os.path.join(d, name)
            if os.path.isfile(path) and not os.path.islink(path):
                with open(path, "rb") as f:
                    if f.read(4) == b"\x7fELF":
                        yield path


def run_paths(path):
    out = subprocess.run(["readelf", "-d", path], capture_output=True, text=True,
                         check=True).stdout
    for line in out.splitlines():
        if "(RUNPATH)" in line or "(RPATH)" in line:
            yield line.split("[", 1)[1].rsplit("]", 1)[0]


def main():
    stage = sys.argv[1]
    bad = []
    checked = 0
    for path in elf_files(stage):
        checked += 1
        for rp in run_paths(path):
            unsafe = [e for e in rp.split(":") if not e.startswith(("/", "$ORIGIN"))]
            if unsafe:
                bad.append(f"{path}: run path [{rp}] has the entry '{unsafe[0]}'")
    for b in bad:
        print(b)
    if not checked:
        print(f"no programs found under {stage}")
        return 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
