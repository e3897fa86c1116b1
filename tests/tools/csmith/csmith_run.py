#!/usr/bin/env python3
"""Differential run of csmith programs: each seed's program (csmithprog.py) is compiled by
avr-gcc at -O0 and -Os and run on simavr (the reference), and by ccq3v0 for Q3V0C32 under
each letter set and run on q3vsim; the checksums are compared. One line per seed:

    SEED OUTCOME time=S steps=N,N,N [what differed]

Outcomes: ok (every letter set gave the reference's checksum); mismatch (a letter set gave
another); c-bytes (only the default letters gave another, the same letters without c the
reference's: a fault of the char arithmetic that c keeps in bytes); error (our compiler, assembler or linker failed, or the simulator stopped on an
error); skipped, counted by cause: not-c90 (the reference compiler refuses the program as
C90 with -pedantic-errors: csmith writes C99 here and there), ref-differs (the two reference builds disagree: the
program's meaning is not fixed), ref-failed (the reference did not build or finish), no-fit
(E3206 from the linker: the program does not fit the RAM or ROM; or the stack reached the
data), too-deep (E0502: parentheses nested past C90's translation limit of 32), steps (our
run reached the step limit), csmith (the generator failed).

    csmith_run.py --bin build/stage/bin --seeds 1-2000 [--bitfields] [--jobs 6]
                  [--keep DIR] [--out FILE] [--letters default,-qx1,-qx3,-qr]

--letters names the letter sets to build with (default: default,-qjlvw,-nq; the others
known are -qx1, -qx3 and -qr, each with its crun setting word for the stored form).

--keep DIR writes each mismatching or failing program there with its reference checksum as
a crun expect line (the form of the stored batch); --store DIR writes every ok program in
that form (how the batch was made). The packages come from scripts/install-deps.sh csmith,
which this script runs first unless --no-deps.
"""
import argparse
import collections
import multiprocessing
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import csmithprog

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
CHIP = "q3v0c32"
# Letter sets: name (as in the output line) -> compiler options, crun setting word. -rc lays
# structures out without alignment bytes, as the reference does: a program that reads a
# union through another member than it wrote then sees the same bytes on both sides.
KNOWN_LETTERS = {
    "default": ([], "c32"),
    "-qjlvw": (["-qjlvw"], "c32+nc"),
    "-nq": (["-nq"], "c32+nq"),
    "-qx1": (["-qx1"], "c32+qx1"),
    "-qx3": (["-qx3"], "c32+qx3"),
    "-qr": (["-qr"], "c32+qr"),
}
LETTERS = [(n, *KNOWN_LETTERS[n]) for n in ("default", "-qjlvw", "-nq")]
COMMON = ["-rc"]
REFERENCE = ["-O0", "-Os"]
MCU = "atmega1284p"
STEPS = 20_000_000
SIM_SECONDS = 60
FILL = 0xA5


def sh(argv, cwd, timeout=120, env=None):
    try:
        p = subprocess.run(argv, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           text=True, errors="replace", timeout=timeout, env=env)
        return p.returncode, p.stdout
    except subprocess.TimeoutExpired:
        return None, ""


def reference(work, opt):
    """The checksum of the avr-gcc build at opt, or None with a reason."""
    elf = f"ref{opt}.elf"
    rc, out = sh(["avr-gcc", f"-mmcu={MCU}", opt, "-std=gnu89", "-w", "prog.c",
                  os.path.join(HERE, "avr_main.c"), "-o", elf], work)
    if rc != 0:
        return None, f"avr-gcc {opt} failed"
    rc, out = sh(["simavr", "-m", MCU, elf], work, timeout=SIM_SECONDS)
    m = re.search(r"(?<![0-9A-Za-z])([0-9A-F]{8})(?![0-9A-Za-z])", re.sub(r"\x1b\[\d*m", "", out))
    if rc is None or not m:
        return None, f"simavr {opt} gave no checksum"
    return int(m.group(1), 16), None


class Ours:
    def __init__(self, bin_dir, lib_dir):
        self.bin, self.lib = bin_dir, lib_dir
        self.env = {k: v for k, v in os.environ.items()
                    if not k.endswith("Q3V0") and k not in ("POQ3OPTF", "CGQ3OPTF")}

    def tool(self, argv, work, timeout=120):
        return sh([os.path.join(self.bin, argv[0])] + argv[1:], work, timeout, self.env)

    def run(self, work, opts):
        """(outcome, checksum or None, steps, detail) of one letter set."""
        chip = "-c" + CHIP
        for f in os.listdir(work):
            if f.startswith("prog.") and not f.endswith(".c"):
                os.remove(os.path.join(work, f))
        rc, out = self.tool(["ccq3v0", chip] + COMMON + opts + ["prog.c"], work)
        if rc != 0 and "E0502" in out:
            # More than 32 open parentheses: past C90's translation limit, which the
            # front end keeps.
            return "too-deep", None, None, "E0502"
        if rc != 0:
            return "error", None, None, "ccq3v0: " + first_message(out, rc)
        if not os.path.exists(os.path.join(work, "csmain.rel")):
            shutil.copyfile(os.path.join(HERE, "batch", "csmain.asm"),
                            os.path.join(work, "csmain.asm"))
            rc, out = self.tool(["raq3v0", chip, "-c____a", "csmain.asm", "-ocsmain.rel"], work)
            if rc != 0:
                return "error", None, None, "raq3v0 csmain.asm: " + first_message(out, rc)
        rc, out = self.tool(["lkq3v0", os.path.join(self.lib, "s0l.rel"), "prog.rel",
                             "csmain.rel", "-bcl0.lib", "-bcl0f.lib", "-i" + self.lib, "-s",
                             "-oprog.lmf", "-pprog.map", "-kp", "-kl", "-ll0"], work)
        if "E3206" in out:
            return "no-fit", None, None, "E3206"
        if rc != 0:
            return "error", None, None, "lkq3v0: " + first_message(out, rc)
        rc, out = self.tool(["ocq3v0", "prog.lmf", "-nu"], work)
        if rc != 0:
            return "error", None, None, "ocq3v0: " + first_message(out, rc)
        symbols = read_map(os.path.join(work, "prog.map"))
        crc, stend = symbols.get("_csmith_crc"), symbols.get("_@STEND")
        if crc is None or stend is None:
            return "error", None, None, "no _csmith_crc or _@STEND in the map"
        rc, out = self.tool(["q3vsim", "-d", CHIP, "prog.hex", "--steps", str(STEPS),
                             "--dump", f"{crc:04X}H,4", "--dump", f"{stend:04X}H,2"], work,
                            SIM_SECONDS)
        m = re.search(r"^(?:HALT|STOP) at [0-9A-F]{4}H after (\d+) instruction", out, re.M)
        steps = int(m.group(1)) if m else None
        if rc is None or (not m and "step limit" in out.lower()):
            return "steps", None, None, "step limit"
        memory = {}
        for line in out.splitlines():
            d = re.match(r"^([0-9A-F]{4}):((?: [0-9A-F]{2})+)$", line)
            if d:
                for i, b in enumerate(d.group(2).split()):
                    memory[int(d.group(1), 16) + i] = int(b, 16)
        # The simulator prints the dumps also when it stops on an error. A stack that grew
        # into the data first has overwritten variables (pointers among them): what the run
        # did after that says nothing about the code.
        if stend in memory and (memory[stend] != FILL or memory.get(stend + 1) != FILL):
            return "no-fit", None, steps, "stack reached the data"
        if rc != 0 or not m:
            said = [line for line in out.splitlines() if line.startswith("q3vsim")]
            return "error", None, steps, (said[-1] if said else f"q3vsim: exit {rc}").strip()
        value = sum(memory.get(crc + i, 0) << (8 * i) for i in range(4))
        return "ran", value, steps, None


def first_message(out, rc):
    for line in out.splitlines():
        if re.search(r"\b[EFC]\d{4}\b|error|fail|not implement", line, re.I):
            return line.strip()
    return f"exit {rc}"


def read_map(path):
    symbols = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            m = re.search(r"\s([0-9A-F]+)H\s+(\S+)\s*$", line)
            if m and m.group(2) not in symbols:
                symbols[m.group(2)] = int(m.group(1), 16) & 0xFFFF
    return symbols


def crun_form(text, value):
    """The program as a stored batch member: crun checks its checksum under the letter sets."""
    settings = ", ".join(word for _, _, word in LETTERS)
    return (text + f"\n/* expect csmith_crc: unsigned long = 0x{value:08X} */\n"
            f"/* crun settings: {settings} */\n/* crun options: {' '.join(COMMON)} */\n"
            f"/* crun asm: csmain.asm */\n/* crun files: prelude.h */\n"
            f"/* crun steps: {STEPS} */\n")


def one(job):
    seed, args = job
    start = time.monotonic()
    work = tempfile.mkdtemp(prefix=f"cs{seed}.", dir=args.work)
    try:
        return seed, check(seed, args, work), time.monotonic() - start
    finally:
        shutil.rmtree(work, ignore_errors=True)


def check(seed, args, work):
    try:
        text = csmithprog.rewrite(csmithprog.generate(seed, args.bitfields, cwd=work), seed,
                                  args.bitfields)
    except (RuntimeError, ValueError, StopIteration, subprocess.TimeoutExpired) as e:
        return "csmith", [], str(e)
    with open(os.path.join(work, "prog.c"), "w", encoding="utf-8") as f:
        f.write(text)
    shutil.copyfile(csmithprog.PRELUDE, os.path.join(work, "prelude.h"))
    # csmith writes C99 here and there (automatic aggregates initialised with addresses of
    # automatics, pointer arguments that differ in signedness): such a program is no C90
    # program, and ccq3v0 may rightly refuse it.
    rc, out = sh(["avr-gcc", f"-mmcu={MCU}", "-std=c89", "-pedantic-errors", "-fsyntax-only",
                  "prog.c"], work)
    if rc != 0:
        return "not-c90", [], first_message(out, rc)
    refs = []
    for opt in REFERENCE:
        value, why = reference(work, opt)
        if value is None:
            return "ref-failed", [], why
        refs.append(value)
    if len(set(refs)) != 1:
        return "ref-differs", [], " ".join(f"{o}={v:08X}" for o, v in zip(REFERENCE, refs))
    want = refs[0]
    ours = Ours(args.bin, args.lib)
    steps, bad, outcome = [], [], "ok"
    rank = {"ok": 0, "steps": 1, "too-deep": 2, "no-fit": 3, "mismatch": 4, "error": 5}
    for name, opts, _ in LETTERS:
        what, value, n, detail = ours.run(work, opts)
        steps.append(n)
        if what == "ran" and value != want:
            what, detail = "mismatch", f"{value:08X} for {want:08X}"
        elif what == "ran":
            continue
        bad.append(f"{name}: {detail}")
        if rank[what] > rank[outcome]:
            outcome = what
    # A checksum that only the default letters change, while the same letters without c
    # (-qjlvw) keep it, points at the char arithmetic that c keeps in bytes.
    if outcome == "mismatch" and len(bad) == 1 and bad[0].startswith("default:") and \
            any(name == "-qjlvw" for name, _, _ in LETTERS):
        outcome = "c-bytes"
    keep = args.keep if outcome in ("mismatch", "error", "c-bytes") else args.store if outcome == "ok" \
        else None
    if keep:
        os.makedirs(keep, exist_ok=True)
        prefix = "csmith_bf_" if args.bitfields else "csmith_"
        with open(os.path.join(keep, f"{prefix}{seed}.c"), "w", encoding="utf-8") as f:
            f.write(crun_form(text, want))
    return outcome, steps, "; ".join(bad)


def seeds_of(text):
    out = []
    for part in text.split(","):
        a, _, b = part.partition("-")
        out += list(range(int(a), int(b or a) + 1))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--bin", required=True)
    ap.add_argument("--lib")
    ap.add_argument("--seeds", required=True)
    ap.add_argument("--bitfields", action="store_true")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--work")
    ap.add_argument("--keep")
    ap.add_argument("--store")
    ap.add_argument("--out")
    ap.add_argument("--no-deps", action="store_true")
    ap.add_argument("--letters")
    args = ap.parse_args()
    if args.letters:
        names = args.letters.split(",")
        unknown = [n for n in names if n not in KNOWN_LETTERS]
        if unknown:
            ap.error(f"unknown letter sets: {', '.join(unknown)} (known: {', '.join(KNOWN_LETTERS)})")
        LETTERS[:] = [(n, *KNOWN_LETTERS[n]) for n in names]
    args.bin = os.path.abspath(args.bin)
    args.lib = os.path.abspath(args.lib or os.path.join(args.bin, "..", "lib"))
    for d in ("keep", "store", "work"):
        if getattr(args, d):
            setattr(args, d, os.path.abspath(getattr(args, d)))
    if not args.no_deps:
        subprocess.run(["sh", os.path.join(ROOT, "scripts", "install-deps.sh"), "csmith"],
                       check=True)
    out = open(args.out, "w", encoding="utf-8") if args.out else sys.stdout
    counts = collections.Counter()
    started = time.monotonic()
    jobs = [(s, args) for s in seeds_of(args.seeds)]
    with multiprocessing.Pool(args.jobs) as pool:
        for seed, (outcome, steps, detail), took in pool.imap(one, jobs):
            counts[outcome] += 1
            names = ",".join(n for n, _, _ in LETTERS)
            shown = ",".join("-" if n is None else str(n) for n in steps) or "-"
            line = f"{seed} {outcome} options={names} steps={shown} time={took:.1f}s"
            print(line + (f" {detail}" if detail else ""), file=out, flush=True)
    summary = " ".join(f"{k}={counts[k]}" for k in sorted(counts))
    print(f"# {len(jobs)} seeds{' (bit-fields)' if args.bitfields else ''}: {summary}; "
          f"{time.monotonic() - started:.0f} s", file=out, flush=True)
    return 1 if counts["mismatch"] or counts["error"] or counts["c-bytes"] else 0


if __name__ == "__main__":
    sys.exit(main())
