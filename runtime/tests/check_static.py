#!/usr/bin/env python3
"""Checks the static model's run-time files (s0sm.rel, s0sml.rel, cl0sm.lib) on the
simulator, with the drivers and checks of check_runtime.py in the static model's
conventions.

  check_static.py --bin DIR --lib DIR routines [NAME...]
      every routine of the static contract table (or the named ones) against its host model
      or the inline code it stands for, and each save followed by its restore
  check_static.py --bin DIR --lib DIR steps
      prints the most simulator steps one call of each arithmetic routine takes
  check_static.py --bin DIR --lib DIR startup
      the static start-up modules on the sample devices: data copied and cleared, main's AX
      kept, library routines reached through the callt table; a routine the library lacks
      is a link error naming it
  check_static.py --bin DIR --lib DIR --obj DIR --epoch N library
      the table's routines are publics of cl0sm.lib, the callt table holds exactly the
      callt routines, and the files are what the tools make again from the same sources
  check_static.py --readme
      prints the static contract table of README.md
"""
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_runtime as cr  # noqa: E402
import rtstatic  # noqa: E402
from rtsim import KEEP_CASE, SLOT_SIZE, SLOTS, STATIC, Tools, Workdir, driver_source  # noqa: E402

FILES = (("cl0sm",), (("s0sml.rel", ["-dSTATIC,FIXAREA"]), ("s0sm.rel", ["-dSTATIC"])),
         "static contract table")
ARITHMETIC = ("cumul", "cudiv", "curem", "csdiv", "csrem", "cscmp", "iumul", "iudiv", "iurem",
              "isdiv", "isrem", "iscmp", "tableh")


def cmd_routines(tools, names):
    table = rtstatic.routines()
    if not names:
        table += rtstatic.round_trips()
    return cr.cmd_routines(tools, names, table, STATIC)


def call_steps(trace, nblocks):
    """Steps of each call in a traced driver run: from the block's first instruction up to
    the jump back that ends the block."""
    out, count = [], None
    end = SLOTS + SLOT_SIZE * nblocks
    for line in trace.splitlines():
        m = re.match(r"([0-9A-F]{4})[H:]?\s", line)
        if not m:
            continue
        pc = int(m.group(1), 16)
        in_block = SLOTS <= pc < end
        if in_block and count is None:
            count = 1
        elif in_block:
            out.append(count)
            count = None
        elif count is not None:
            count += 1
    return out


def cmd_steps(tools):
    work = Workdir(tools)
    rows = []
    try:
        for r in rtstatic.routines():
            if r.name not in ARITHMETIC:
                continue
            runs = cr.plan(r, STATIC)
            worst = 0
            for i in range(0, len(runs), cr.MAX_CASES):
                part = runs[i:i + cr.MAX_CASES]
                tag = f"st{r.name}{i}"
                with open(work.path(tag + ".asm"), "w") as f:
                    f.write(driver_source([(0, x.state) for x in part], [r.call()], {r.label},
                                          model=STATIC))
                d = work.dir
                tools.run(["raq3v0", KEEP_CASE, "-cq3v0t64", f"-y{d}", "-np", tag + ".asm"], d)
                tools.run(["lkq3v0", os.path.join(tools.lib, STATIC.startup), tag + ".rel",
                           f"-y{d}", f"-o{tag}.lmf", "-s",
                           "-b" + os.path.join(tools.lib, "cl0sm.lib")], d)
                _, out = tools.run(["q3vsim", "-d", work.path("dq3v0t64.q3v"), "--steps",
                                    "50000000", "--trace", tag + ".lmf"], d)
                steps = call_steps(out, 1)
                if len(steps) != len(part):
                    raise RuntimeError(f"{tag}: {len(steps)} calls traced, {len(part)} expected")
                worst = max([worst] + steps)
            rows.append((r.name, worst))
    finally:
        work.close()
    for name, n in rows:
        print(f"| `{name}` | {n} |")
    return 0


HERE = os.path.dirname(os.path.abspath(__file__))
# The sample devices the start-up runs on: one with instruction set 0, and the one without
# the multiply and divide instructions where the device folder has it.
DEVICES = ("q3v0a12", "q3v0d16")
# What main finds and computes (static/startup/main.asm).
RESULT = ("34127856" "9ABC" "000000000000" "0000" "00" + "00" * 24 + "1C" "D6FF" "F3FF" "0BEF"
          "11223344")
MAINAX = "9C36"


def cmd_startup(tools):
    work = Workdir(tools)
    failures = []
    runs = 0
    try:
        d = work.dir
        shutil.copy(os.path.join(HERE, "static", "startup", "main.asm"), d)
        lib = os.path.join(tools.lib, "cl0sm.lib")
        devs = [c for c in DEVICES if os.path.exists(os.path.join(tools.dev, f"d{c}.q3v"))]
        for chip in devs:
            tools.run(["raq3v0", KEEP_CASE, f"-c{chip}", "-np", "main.asm"], d)
            for start in ("s0sm.rel", "s0sml.rel"):
                runs += 1
                tools.run(["lkq3v0", os.path.join(tools.lib, start), "main.rel", "-b" + lib, "-s",
                           "-ostart.lmf", "-pstart.map", "-kp"], d)
                with open(work.path("start.map"), encoding="latin-1") as f:
                    mainax = cr.map_symbol(f.read(), "_@MAINAX")
                tools.run(["ocq3v0", "start.lmf", "-ostart.hex"], d)
                rc, out = tools.run(["q3vsim", "-d", chip, "--start", "1000H",
                                     "--expect", f"FD00H={RESULT}",
                                     "--expect", f"{mainax:04X}H={MAINAX}", "start.hex"], d,
                                    check=False)
                if rc != 0:
                    failures.append(f"{start} on {chip}:\n{out}")
        # A routine that the library does not have is a link error that names it.
        with open(work.path("miss.asm"), "w") as f:
            f.write("\tNAME\tMISS\n\tPUBLIC\t_main\n\tEXTRN\t@@lumul\n\tCSEG\n"
                    "_main:\tCALL\t!@@lumul\n\tRET\n\tEND\n")
        tools.run(["raq3v0", KEEP_CASE, "-cq3v0a12", "-np", "miss.asm"], d)
        rc, out = tools.run(["lkq3v0", os.path.join(tools.lib, "s0sm.rel"), "miss.rel", "-b" + lib,
                             "-s", "-omiss.lmf"], d, check=False)
        if rc == 0 or "'@@lumul'" not in out:
            failures.append(f"a call of a routine cl0sm.lib lacks linked ({rc}):\n{out}")
    finally:
        work.close()
    for f in failures:
        print(f)
    print(f"static start-up: {runs} runs on {', '.join(devs)}, {len(failures)} failed")
    return 1 if failures or not runs else 0


def callt_placement(tools):
    """Links programs that name every routine and reads their maps: a callt routine's name
    is its entry in the callt table, a call routine's name lies outside it, and the table
    holds one entry per callt routine. (The table has room for 32 entries, fewer than the
    library's callt routines, so the routines are linked in groups.)"""
    work = Workdir(tools)
    failures = []
    try:
        # One row per routine (some are checked in two ways).
        table = sorted({r.label: r for r in rtstatic.routines()}.values(), key=lambda r: r.label)
        d = work.dir
        for g in range(0, len(table), 24):
            group = table[g:g + 24]
            labels = [r.label for r in group]
            src = ["\tNAME\tALLRT", "\tPUBLIC\t_main"]
            src += ["\tEXTRN\t" + ", ".join(labels[i:i + 8]) for i in range(0, len(labels), 8)]
            src += ["\tCSEG", "_main:\tRET"] + [f"\tDW\t{x}" for x in labels] + ["\tEND", ""]
            with open(work.path("all.asm"), "w") as f:
                f.write("\n".join(src))
            tools.run(["raq3v0", KEEP_CASE, "-cq3v0a12", "-np", "all.asm"], d)
            tools.run(["lkq3v0", os.path.join(tools.lib, "s0sml.rel"), "all.rel",
                       "-b" + os.path.join(tools.lib, "cl0sm.lib"), "-s", "-oall.lmf", "-pall.map",
                       "-kp"], d)
            with open(work.path("all.map"), encoding="latin-1") as f:
                text = f.read()
            entries = set()
            for r in group:
                at = cr.map_symbol(text, r.label)
                in_table = 0x40 <= at <= 0x7F
                if in_table != (r.form == "callt"):
                    failures.append(f"{r.label} ({r.form}) at {at:04X}H")
                if in_table:
                    entries.add(at)
            callts = sum(1 for r in group if r.form == "callt")
            if len(entries) != callts:
                failures.append(f"{len(entries)} callt entries for {callts} callt routines")
    finally:
        work.close()
    return failures


def cmd_library(tools, obj_dir, epoch):
    failures = callt_placement(tools)
    for f in failures:
        print(f)
    rc = cr.cmd_library(tools, obj_dir, epoch, FILES, rtstatic.routines())
    return 1 if failures else rc


def main():
    ap = cr.arguments()
    a = ap.parse_args()
    if a.readme:
        sys.stdout.write(cr.contract_table(rtstatic.routines()))
        return 0
    tools = Tools(a.bin, a.lib)
    tools.dev = os.path.join(os.path.dirname(tools.bin), "dev")
    if a.what == "routines":
        return cmd_routines(tools, a.names)
    if a.what == "startup":
        return cmd_startup(tools)
    if a.what == "library":
        return cmd_library(tools, a.obj, a.epoch)
    if a.what == "steps":
        return cmd_steps(tools)
    ap.error("unknown check " + a.what)


if __name__ == "__main__":
    sys.exit(main())
