#!/usr/bin/env python3
"""Installs the build into a fresh prefix (what `make install` runs) and checks that the
README names every program, shared library, run-time file and device file installed, in
backticks, so that a new program or library cannot go unlisted.

    check_readme_install.py CMAKE BUILD_DIR README
"""
import os
import subprocess
import sys
import tempfile


def installed(prefix):
    names = []
    for folder in ("bin", "lib", "dev"):
        path = os.path.join(prefix, folder)
        for name in sorted(os.listdir(path)):
            full = os.path.join(path, name)
            if os.path.isfile(full):
                names.append((folder, name))
    return names


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    cmake, build, readme = sys.argv[1:]
    text = open(readme, encoding="utf-8").read()
    with tempfile.TemporaryDirectory(prefix="q3vreadme.") as prefix:
        subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        missing = [f"{folder}/{name}" for folder, name in installed(prefix)
                   if f"`{name}`" not in text]
        if not os.path.isdir(os.path.join(prefix, "inc")):
            missing.append("inc/ (the folder itself)")
    for m in missing:
        print(f"README.md does not name the installed {m}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
