#!/usr/bin/env python3
"""panelcc killed with SIGKILL at many moments of its run leaves no half-written file.

An output folder holds the complete result of design A. panelcc then runs design B under
the same name into it and is killed, with its build tools, after a delay; the delays cover
the whole run, most of them its first part, where the files are copied and generated.
After each kill every regular file of the output folder (temporaries aside) must be whole:
byte for byte A's version, B's version or, for a file copied from the board, the board's.
A hex file that is still there must be B's: A's would pass for the result of the killed
run. The run and the tools it started are killed together (one session). The kill moments do not decide the verdict, only how many of them land inside a
write; the check itself is exact.

  killed_runs.py --bin STAGE_BIN --board BOARD [--runs N] A.loc B.loc
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TEMPORARY = re.compile(r"^\.q3v.*\.tmp$")


def files_of(root):
    """Relative path -> bytes of every regular file below root (links are not followed)."""
    out = {}
    for d, _, names in os.walk(root):
        for n in names:
            p = os.path.join(d, n)
            try:
                if os.path.isfile(p) and not os.path.islink(p):
                    with open(p, "rb") as f:
                        out[os.path.relpath(p, root)] = f.read()
            except FileNotFoundError:
                pass  # a temporary renamed between the listing and the read
    return out


def session_members(sid):
    """The processes of a session (the run and its tools, each tool in a group of its own)."""
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as f:
                fields = f.read().rsplit(b")", 1)[1].split()
        except OSError:
            continue
        # After the name: state, parent, group, session.
        if int(fields[3]) == sid and fields[0] != b"Z":
            pids.append(int(entry))
    return pids


def kill_session(sid):
    """SIGKILL to the run and its tools; returns once none of them runs any more."""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        members = session_members(sid)
        if not members:
            return
        for pid in members:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        time.sleep(0.005)


def board_version(board, rel, name):
    """What a copied file held in the board (None for a file not copied from it)."""
    first, _, rest = rel.partition("/")
    if first in ("src", "include", "obj") and rest:
        path = os.path.join(board, first, rest)
    elif rel == name + ".prj":
        path = os.path.join(board, "base.prj")
    elif rel == "lk.dr":
        path = os.path.join(board, "lk.dr")
    else:
        return None
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--board", required=True)
    ap.add_argument("--runs", type=int, default=40)
    ap.add_argument("design_a")
    ap.add_argument("design_b")
    a = ap.parse_args()
    panelcc = os.path.join(a.bin, "panelcc")
    top = tempfile.mkdtemp(prefix="q3v-killed-")
    env = dict(os.environ, SOURCE_DATE_EPOCH="1767225600", TZ="UTC", LC_ALL="C.UTF-8",
               Q3V_REGISTRY=os.path.join(top, "registry"))
    name = "design"
    try:
        for d in ("a", "b", "work"):
            os.makedirs(os.path.join(top, d))
        shutil.copyfile(a.design_a, os.path.join(top, "a", name + ".loc"))
        shutil.copyfile(a.design_b, os.path.join(top, "b", name + ".loc"))

        run = os.path.join(top, "run")

        def start(design, board=a.board):
            return subprocess.Popen(
                [panelcc, os.path.join(top, design, name + ".loc"), "-o", run, "-w",
                 os.path.join(top, "work"), "-t", board, "-x", "16", "-y", "40", "-c", "1", "-eng"],
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)

        # The versions of every file: A's and B's whole runs and, for the translator's files
        # that a whole run removes at its end, B's run on a board without sources, which ends
        # after the translation. Each is made in the same folder, whose path the files name.
        refs = {}
        duration = 0.0
        no_src = os.path.join(top, "board-without-src")
        shutil.copytree(a.board, no_src, ignore=shutil.ignore_patterns("src"))
        for ref, design, board in (("a", "a", a.board), ("b", "b", a.board), ("b-mid", "b", no_src)):
            os.makedirs(run)
            began = time.monotonic()
            code = start(design, board).wait()
            if (code == 0) != (ref != "b-mid"):
                print(f"killed_runs: design {design.upper()} ends with {code}")
                return 1
            if ref == "b":
                duration = time.monotonic() - began
            refs[ref] = files_of(run)
            os.rename(run, os.path.join(top, "ref-" + ref))
        hex_name = name + ".hex"
        if refs["a"].get(hex_name) == refs["b"].get(hex_name):
            print("killed_runs: the two designs give the same hex")
            return 1

        mid_write = 0
        for i in range(a.runs):
            shutil.copytree(os.path.join(top, "ref-a"), run)
            delay = duration * (i / a.runs) ** 2
            p = start("b")
            time.sleep(delay)
            kill_session(p.pid)
            p.wait()
            left = {rel: data for rel, data in files_of(run).items() if not TEMPORARY.match(os.path.basename(rel))}
            mid_write += len(left) < len(files_of(run))
            for rel, data in left.items():
                allowed = [refs["a"].get(rel), refs["b"].get(rel), refs["b-mid"].get(rel),
                           board_version(a.board, rel, name)]
                if data not in allowed:
                    print(f"killed_runs: after {delay * 1000:.1f} ms: {rel} is no whole version "
                          f"({len(data)} bytes)")
                    return 1
            # A's hex may stay only while the run has changed nothing yet.
            if left.get(hex_name) is not None and left.get(hex_name) == refs["a"].get(hex_name) and left != refs["a"]:
                print(f"killed_runs: after {delay * 1000:.1f} ms: the earlier run's hex passes for this one's")
                return 1
            shutil.rmtree(run)
        print(f"killed_runs: {a.runs} runs killed over {duration * 1000:.0f} ms, "
              f"{mid_write} inside a write: every file whole")
        return 0
    finally:
        shutil.rmtree(top, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
