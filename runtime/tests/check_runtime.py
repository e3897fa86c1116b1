#!/usr/bin/env python3
"""Checks the run-time library on the simulator.

  check_runtime.py --bin DIR --lib DIR routines|integer|float [NAME...]
      every routine of the contract table (or its integer or float part, or the named ones)
      on generated drivers: against its host model, or against the inline sequence it
      stands for run from the same state
  check_runtime.py --bin DIR --lib DIR steps
      prints the simulator steps per call of the long and float routines
  check_runtime.py --bin DIR --lib DIR startup
      the start-up module on the sample devices: data copied and cleared, main's BC kept,
      a runaway recursion stopped by _@chkstk; the banked calls on the banked device
  check_runtime.py --bin DIR --lib DIR --obj DIR --epoch N library
      every routine of the contract table is a public of the libraries (lbq3v0 LIST), and
      the staged files are what the assembler and librarian make again from the same sources
  check_runtime.py --readme
      prints the contract table of README.md
"""
import argparse
import concurrent.futures
import filecmp
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rtcases  # noqa: E402
from rtsim import (CHIP, KEEP_CASE, MAX_CASES, NORMAL, SLOT_ROOM, SLOT_SIZE, TSTK,  # noqa: E402
                   State, Tools, Workdir, compare, rng_for, run_batch)


def twin_blocks(r, a):
    """The routine's block and the inline block it must equal, for one case."""
    if r.twin == "cprep":
        return ([f"MOVW\tAX, #{a}", "CALLT\t[_@cprep]"],
                ["MOVW\tAX, SP", f"SUBW\tAX, #{a}", "MOVW\tSP, AX", "MOVW\tHL, AX"])
    if r.twin == "cdisp":
        head = ["MOVW\tAX, HL", "MOVW\tSP, AX"]
        return (head + [f"MOVW\tAX, #{a}", "CALLT\t[_@cdisp]"],
                head + ["MOVW\tAX, HL", f"ADDW\tAX, #{a}", "MOVW\tSP, AX"])
    if r.twin == "cprep2":
        head = [f"MOVW\tDE, #0{rtcases.compact_code(a):X}H"]
        return head + ["CALLT\t[@@cprep2]"], head + rtcases.compact_prologue(a)
    if r.twin == "cdisp2":
        head = rtcases.compact_prologue(a)
        return (head + [f"MOVW\tAX, #0{rtcases.compact_code(a):X}H", "CALLT\t[@@cdisp2]"],
                head + rtcases.compact_epilogue(a))
    return r.prefix + r.call(), r.prefix + list(r.twin)


class Run:
    """One execution of a block from a state; checked once its batch has run."""

    def __init__(self, routine, block, state, expect=None, twin_of=None, text="", free=None):
        self.routine, self.block, self.state, self.free = routine, block, state, free
        self.expect, self.twin_of, self.text = expect, twin_of, text
        self.out = None


def plan(routine, model=NORMAL):
    rng = rng_for(routine.name)
    runs = []
    for a, b in routine.pairs(rng):
        st = State(rng, model)
        if routine.twin == "cdisp":
            # A frame below the caller's SP; the released SP stays inside the stack window
            # (the helper writes its return address just below it).
            st["HL"] = TSTK - 2 * rng.randrange(12)
            a = min(a, TSTK + 6 - st["HL"])
        else:
            routine.setup(st, rng, a, b)
        shown = a if a is None or isinstance(a, tuple) else hex(a)
        text = f"{routine.name}({'' if a is None else shown}{'' if b is None else ', ' + hex(b)})"
        if routine.twin:
            blk, inline = twin_blocks(routine, a)
            free = None
            if routine.twin == "cprep2":  # the automatic area is not set by either
                low = TSTK - rtcases.frame_bytes(a)
                free = (low, low + a[4])
            first = Run(routine, inline, st.copy(), text=text + " inline")
            runs.append(first)
            runs.append(Run(routine, blk, st, twin_of=first, text=text, free=free))
        else:
            want = st.copy()
            routine.model(want)
            want.sp = TSTK
            runs.append(Run(routine, routine.call(), st, expect=want, text=text))
    return runs


def execute(work, runs, tag, model=NORMAL):
    """Runs the runs in batches that fit the test device; fills run.out. The two runs of a
    twin go into two batches of the same layout, so that even the block addresses the
    driver leaves on the stack are the same."""
    steps = 0
    firsts = {id(r.twin_of) for r in runs if r.twin_of is not None}
    singles = [r for r in runs if r.twin_of is None and id(r) not in firsts]
    seconds = [r for r in runs if r.twin_of is not None]
    groups = [[singles[i:i + MAX_CASES]] for i in range(0, len(singles), MAX_CASES)]
    # Twins with long blocks get larger slots and fewer cases a batch.
    by_slot = {}
    for r in seconds:
        by_slot.setdefault((r.routine.slot, r.routine.chip or ""), []).append(r)
    for (slot, _), rs in sorted(by_slot.items()):
        n = min(MAX_CASES, SLOT_ROOM // slot)
        groups += [[[r.twin_of for r in rs[i:i + n]], rs[i:i + n]] for i in range(0, len(rs), n)]
    jobs = []
    for group in groups:
        for part in group:
            dedupe = len(group) == 1
            blocks, index, cases, externs = [], {}, [], set()
            for r in part:
                key = "\n".join(r.block) if dedupe else len(blocks)
                if key not in index:
                    index[key] = len(blocks)
                    blocks.append(r.block)
                cases.append((index[key], r.state))
                externs.add(r.routine.label)
                for line in r.block:
                    externs.update(re.findall(r"_@[A-Z0-9]+|@@[a-z0-9]+", line))
            slot = part[0].routine.slot if not dedupe else SLOT_SIZE
            chip = part[0].routine.chip or CHIP
            jobs.append((f"{tag}{len(jobs)}", part, cases, blocks, externs, slot, chip))
    # A few batches at a time: each is three short tool runs.
    workers = max(1, min(4, (os.cpu_count() or 2) // 2))
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        results = list(pool.map(lambda j: run_batch(work, j[0], j[2], j[3], j[4], j[5], j[6],
                                                    model=model), jobs))
    for n, ((_, part, _, _, _, _, _), (outs, k)) in enumerate(zip(jobs, results)):
        steps += k
        for i, (r, o) in enumerate(zip(part, outs)):
            r.out = o
            r.text += f" [batch {n} case {i}]"
    return steps


def check(runs):
    failures = []
    for r in runs:
        if r.twin_of is None and r.expect is None:
            continue
        want = r.expect if r.expect is not None else r.twin_of.out
        if r.twin_of is not None and r.routine.twin_fix:
            # The inline sequence uses registers that the routine keeps.
            want = want.copy()
            r.routine.twin_fix(want, r.twin_of.state)
        # A new frame's bytes are not set by the inline set-up; the helper's own return
        # address is left there.
        free = TSTK if r.routine.twin == "cprep" else 0
        diffs = compare(want, r.out, r.routine.scratch, r.routine.flag_mask(), free, r.free)
        if diffs:
            failures.append(f"{r.text}: " + "; ".join(diffs[:6]))
    return failures


def cmd_routines(tools, names, table, model=NORMAL):
    if names:
        table = [r for r in table if r.name in names]
        missing = set(names) - {r.name for r in table}
        if missing:
            print("unknown routines: " + ", ".join(sorted(missing)))
            return 1
    work = Workdir(tools)
    try:
        runs = []
        for r in table:
            runs += plan(r, model)
        execute(work, runs, "drv", model)
        failures = check(runs)
    finally:
        work.close()
    checked = sum(1 for r in runs if r.expect is not None or r.twin_of is not None)
    for f in failures[:60]:
        print(f)
    print(f"{len(table)} routines, {checked} cases, {len(failures)} failed")
    return 1 if failures else 0


def cmd_steps(tools):
    """Average steps per call: a batch with the routine against the same batch with an
    empty block."""
    work = Workdir(tools)
    rows = []
    try:
        for r in rtcases.routines() + rtcases.float_routines():
            if not r.name.startswith(("lu", "ls", "f")) or r.twin:
                continue
            runs = plan(r)[-MAX_CASES:]  # the random operands at the end of each table
            if not runs:  # checked elsewhere (the bank calls in the start-up check)
                continue
            with_call = execute(work, runs, "st")
            empty = [type(x)(x.routine, [], x.state) for x in runs]
            without = execute(work, empty, "se")
            rows.append((r.name, (with_call - without) / len(runs)))
    finally:
        work.close()
    for name, n in rows:
        print(f"| `{name}` | {n:.0f} |")
    return 0


HERE = os.path.dirname(os.path.abspath(__file__))
# Device, first RAM address, hex form for the simulator.
STARTUP_DEVICES = (("q3v0a12", "0FD00H", []), ("q3v0b48", "0FB00H", ["-cpuad"]),
                   ("q3v0d16", "0FD00H", []))
STARTUP_RESULT = ("34127856" "9ABC" "000000000000" "0000" "2143" "0000" "0000000000000000"
                  "00000000" "00")


# What the banked-call program leaves in RES: sums, marks, CY and the bank register after
# each call (see banks/main.asm).
BANK_RESULT = "AC6801DD0100333300000300010000030B000100"


def map_symbol(map_text, name):
    m = re.search(r"([0-9A-F]{4,5})H\s+" + re.escape(name) + r"\s*$", map_text, re.M)
    if not m:
        raise RuntimeError(f"{name} not in the link map")
    return int(m.group(1), 16)


def cmd_startup(tools):
    work = Workdir(tools)
    failures = []
    try:
        d = work.dir
        for f in ("main.asm", "ulib.asm", "recurse.asm", "missing.asm"):
            shutil.copy(os.path.join(HERE, "startup", f), d)
        s0l, cl0 = os.path.join(tools.lib, "s0l.rel"), os.path.join(tools.lib, "cl0.lib")
        for chip, ramlo, hexopt in STARTUP_DEVICES:
            tools.run(["raq3v0", KEEP_CASE, f"-c{chip}", f"-dRAMLO={ramlo}", "-np", "main.asm"], d)
            tools.run(["raq3v0", KEEP_CASE, f"-c{chip}", "-np", "ulib.asm"], d)
            for old in ("user.lib",):
                if os.path.exists(work.path(old)):
                    os.remove(work.path(old))
            with open(work.path("user.lbc"), "w") as f:
                f.write("CREATE user.lib ulib.rel\nEXIT\n")
            tools.run(["qlibbatch", "user.lbc"], d)
            # User libraries go before the run-time libraries; the linker finds those in the
            # lib folder beside its own bin folder.
            tools.run(["lkq3v0", s0l, "main.rel", "-buser.lib", "-bcl0.lib", "-s", "-ostart.lmf",
                       "-pstart.map", "-kp"], d)
            with open(work.path("start.map"), encoding="latin-1") as f:
                mainbc = map_symbol(f.read(), "_@MAINBC")
            tools.run(["ocq3v0", "start.lmf", "-ostart.hex"] + hexopt, d)
            rc, out = tools.run(["q3vsim", "-d", chip, "--start", "1000H",
                                 "--expect", f"FD00H={STARTUP_RESULT}",
                                 "--expect", f"{mainbc:04X}H=EFBE", "start.hex"], d, check=False)
            if rc != 0:
                failures.append(f"start-up on {chip}:\n{out}")
            # The runaway recursion.
            tools.run(["raq3v0", KEEP_CASE, f"-c{chip}", "-np", "recurse.asm"], d)
            tools.run(["lkq3v0", s0l, "recurse.rel", "-b" + cl0, "-s", "-orec.lmf",
                       "-prec.map", "-kp"], d)
            with open(work.path("rec.map"), encoding="latin-1") as f:
                text = f.read()
            stend, stbeg = map_symbol(text, "_@STEND"), map_symbol(text, "_@STBEG")
            stop, depth = map_symbol(text, "_@stkovf"), map_symbol(text, "DEPTH")
            rc, out = tools.run(["q3vsim", "-d", chip, "--regs", "--dump", f"{depth:04X}H,2",
                                 "rec.lmf"], d, check=False)
            m = re.search(r"HALT at ([0-9A-F]{4})H", out)
            sp = re.search(r"SP=([0-9A-F]{4})", out)
            dump = re.search(r"^[0-9A-F]{4}: ([0-9A-F]{2}) ([0-9A-F]{2})", out, re.M)
            if rc != 0 or not m or int(m.group(1), 16) != stop or not sp or not dump:
                failures.append(f"recursion on {chip} did not stop at _@stkovf ({stop:04X}):\n{out}")
                continue
            sp, n = int(sp.group(1), 16), int(dump.group(2) + dump.group(1), 16)
            # Stopped at the check of the frame that would have crossed _@STEND: the caller's SP
            # (above the return address and the AX that _@chkstk keeps) had room for less than
            # the 10 bytes asked for.
            caller_sp = sp + 4
            if os.environ.get("Q3V_RT_VERBOSE"):
                print(f"{chip}: stopped with SP {sp:04X} after {n} frames (stack {stend:04X}-{stbeg:04X})")
            if not (stend <= caller_sp < stend + 10) or n != (stbeg - 2 - caller_sp) // 10:
                failures.append(f"recursion on {chip}: stopped with SP {sp:04X} after {n} frames "
                                f"(stack {stend:04X}-{stbeg:04X})")
        # A routine that no library has is a link error that names it.
        tools.run(["raq3v0", KEEP_CASE, "-cq3v0a12", "-np", "missing.asm"], d)
        rc, out = tools.run(["lkq3v0", s0l, "missing.rel", "-bcl0.lib", "-bcl0f.lib", "-s",
                             "-omissing.lmf"], d, check=False)
        if rc != 1 or "'@@tableh'" not in out:
            failures.append(f"a missing routine did not fail the link by name:\n{out}")
        # Banked calls on the banked device, run from its CPU-address hex file.
        for f in ("main.asm", "bank0.asm", "bank1.asm", "sum.asm"):
            shutil.copy(os.path.join(HERE, "banks", f), os.path.join(d, "b" + f))
        for f in ("main", "bank0", "bank1", "sum"):
            tools.run(["raq3v0", KEEP_CASE, "-cq3v0b48", "-np", f"b{f}.asm"], d)
        tools.run(["lkq3v0", s0l, "bmain.rel", "bbank0.rel", "bbank1.rel", "bsum.rel", "-b" + cl0,
                   "-s", "-obank.lmf"], d)
        tools.run(["ocq3v0", "bank.lmf", "-obank.hex", "-cpuad", "-nu"], d)
        # The common area and bank 0 in bank.hex, bank 1 in bank.H1: loaded together.
        rc, out = tools.run(["q3vsim", "-d", "q3v0b48", "--expect", "FB00H=" + BANK_RESULT,
                             "bank.hex", "bank.H1"], d, check=False)
        if rc != 0:
            failures.append(f"banked calls:\n{out}")
    finally:
        work.close()
    for f in failures:
        print(f)
    print(f"start-up on {len(STARTUP_DEVICES)} devices and banked calls, {len(failures)} failed")
    return 1 if failures else 0


# The normal model's files: libraries, start-up modules with their assembler options, and
# the README table that lists the routines.
NORMAL_FILES = (("cl0", "cl0f"), (("s0l.rel", ["-dFIXAREA"]), ("s0.rel", [])), "contract table")


def cmd_library(tools, obj_dir, epoch, files=NORMAL_FILES, table=None):
    libs, starts, marker = files
    table = table or rtcases.routines() + rtcases.float_routines()
    failures = []
    work = Workdir(tools)
    try:
        publics = ""
        for lib in libs:
            _, out = tools.run(["lbq3v0"], work.dir,
                               stdin=f"LIST -PUBLICS \"{os.path.join(tools.lib, lib + '.lib')}\"\nEXIT\n")
            publics += out
        names = set(re.findall(r"[@_?A-Za-z0-9]+", publics))
        if readme_table(marker) != contract_table(table):
            failures.append(f"README.md's {marker} is not the one --readme prints")
        for r in table:
            if r.label not in names:
                failures.append(f"{r.label} is not a public of the libraries")
        # The same bytes again from the same sources and date.
        tools.env["SOURCE_DATE_EPOCH"] = str(epoch)
        src = os.path.join(os.path.dirname(HERE), "startup", "s0.asm")
        for name, extra in starts:
            tools.run(["raq3v0", KEEP_CASE, "-cq3v0a12", "-common", "-np"] + extra
                      + [src, "-o" + name], work.dir)
            if not filecmp.cmp(work.path(name), os.path.join(tools.lib, name), shallow=False):
                failures.append(f"{name} differs when assembled again")
        # The build's command files name the library and the objects relative to their own
        # folder (the librarian splits operands at blanks): they run from there again, the
        # library going to the work folder instead.
        lbc_dir = os.path.normpath(os.path.join(obj_dir, ".."))
        for lib in libs:
            with open(os.path.join(lbc_dir, lib + ".lbc")) as f:
                lines = f.read().splitlines()
            target = os.path.relpath(work.path(lib + ".lib"), lbc_dir)
            cmds = []
            for line in lines:
                words = line.split()
                if words and words[0] in ("CREATE", "ADD"):
                    # A work folder with a blank (TMPDIR): the name in double quotes.
                    words[1] = f'"{target}"' if " " in target else target
                cmds.append(" ".join(words))
            with open(work.path(lib + ".lbc"), "w") as f:
                f.write("\n".join(cmds) + "\n")
            tools.run(["qlibbatch", work.path(lib + ".lbc")], lbc_dir)
            if not filecmp.cmp(work.path(lib + ".lib"), os.path.join(tools.lib, lib + ".lib"),
                               shallow=False):
                failures.append(f"{lib}.lib differs when built again")
    finally:
        work.close()
    for f in failures:
        print(f)
    print(f"library contents and reproducibility, {len(failures)} failed")
    return 1 if failures else 0


def contract_table(table=None):
    lines = ["| number | name | call form | in | out | scratch | used by |", "|---|---|---|---|---|---|---|"]
    seen = set()
    for r in sorted(table or rtcases.routines() + rtcases.float_routines(), key=lambda r: r.num):
        if r.name in seen:  # checked twice (a model and the instruction): one row
            continue
        seen.add(r.name)
        form = f"callt [{r.label}]" if r.form == "callt" else f"call !{r.label}"
        out = r.writes + (" (flags kept)" if r.flags == "keep" else "")
        lines.append(f"| {r.num} | {r.name} | {form} | {r.reads} | {out} | {r.scratch_text or '-'} | {r.use} |")
    return "\n".join(lines) + "\n"


def readme_table(marker="contract table"):
    with open(os.path.join(os.path.dirname(HERE), "README.md"), encoding="utf-8") as f:
        text = f.read()
    start = text.index("\n", text.index(f"<!-- {marker}")) + 1
    return text[start:text.index(f"<!-- end of {marker}")]


def cmd_readme():
    sys.stdout.write(contract_table())
    return 0


def arguments():
    """The command line of the checks (check_static.py takes the same)."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin")
    ap.add_argument("--lib")
    ap.add_argument("--obj")
    ap.add_argument("--epoch", type=int, default=1767225600)
    ap.add_argument("--readme", action="store_true")
    ap.add_argument("what", nargs="?", default="routines")
    ap.add_argument("names", nargs="*")
    return ap


def main():
    ap = arguments()
    a = ap.parse_args()
    if a.readme:
        return cmd_readme()
    tools = Tools(a.bin, a.lib)
    if a.what == "routines":
        return cmd_routines(tools, a.names, rtcases.routines() + rtcases.float_routines())
    if a.what == "integer":
        return cmd_routines(tools, a.names, rtcases.routines())
    if a.what == "float":
        return cmd_routines(tools, a.names, rtcases.float_routines())
    if a.what == "startup":
        return cmd_startup(tools)
    if a.what == "library":
        return cmd_library(tools, a.obj, a.epoch)
    if a.what == "steps":
        return cmd_steps(tools)
    ap.error("unknown check " + a.what)


if __name__ == "__main__":
    sys.exit(main())
