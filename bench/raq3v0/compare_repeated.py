#!/usr/bin/env python3
"""Byte comparison of two raq3v0 builds on random sources of repeated lines whose names change
state between the copies: the lines the assembler takes from its records instead of reading
them again (copies of one text, the same text after another label) against a build that reads
them again, or an older one. Each source names a few symbols and defines them at random
points (EQU numbers and addresses, SET symbols set again, bits, externals, labels, PUBLIC),
switches segments (code, data, absolute, banked), reserves gaps around the short-branch range
and calls a macro. Runs compare.py's option sets, and one that keeps the object on errors.

    bench/raq3v0/compare_repeated.py --old DIR [--new DIR] [-n SOURCES] [--seed S] [-j N]
                                     [--keep]

Prints each difference and a summary; exits 1 when anything differs.
"""
import os
import random
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare  # noqa: E402

TEMPLATES = [
    "MOV\tA, #{n}", "MOV\tA, {n}", "MOV\t{n}, A", "MOVW\tAX, #{n}", "MOVW\tHL, #{n}", "MOV\tA, !{n}",
    "MOV\t!{n}, A", "CALL\t!{n}", "CALLF\t!{n}", "CALLT\t[{n}]", "BR\t{n}", "BR\t${n}", "BR\t!{n}",
    "BNZ\t${n}", "BT\t{n}, $$", "SET1\t{n}", "CLR1\t{n}", "MOV1\tCY, {n}", "DB\t{n}", "DW\t{n}",
    "DB\t{n}, 1", "DW\t{n}+1", "ADD\tA, #{n}", "CMP\t{n}, #1", "MOVW\t{n}, #1234H", "INC\t{n}",
    "DBNZ\t{n}, $$", "PUBLIC\t{n}", "EXTRN\t{n}", "MOV\tA, #HIGH {n}", "MOVW\tAX, {n}",
]
FIXED = ["NOP", "MOV\tA, #5", "XCH\tA, X", "MOV\tA, [HL+2]", "ADD\tA, #7", "MOV\t0FE20H, A",
         "MOVW\tAX, #1234H", "RET", "DB\t1, 2", "DW\t3"]
DEFINITIONS = ["{n}\tEQU\t{v}", "{n}\tEQU\t0FE20H", "{n}\tEQU\t0FE21H.3", "{n}\tEQU\t1000H",
               "{n}\tSET\t{v}", "{n}:", "\tEXTRN\t{n}", "\tEXTBIT\t{n}", "{n}\tEQU\tL0", "\tPUBLIC\t{n}",
               "{n}:", "{n}\tEQU\t{v}"]
# Segment changes: a code segment goes on with the lines; any other takes a few data lines and
# the code segment comes back.
CODE_SEGMENTS = ["\tCSEG", "SEGA\tCSEG\tAT\t2000H", "\tCSEG\tUNIT", "\tCSEG\tCALLT0"]
DATA_SEGMENTS = ["\tDSEG\tSADDR", "\tBSEG", "\tDSEG"]


def repeated_source(rng):
    banked = rng.random() < 0.2
    names = [f"N{i}" for i in range(rng.randint(2, 6))]
    out = ["$PROCESSOR(q3v0b48)" if banked else "$PROCESSOR(q3v0a12)"]
    if rng.random() < 0.3:
        out.append("\tNAME\tMODX")
    body = rng.sample(TEMPLATES, rng.randint(3, 8)) + rng.sample(FIXED, 3)
    if rng.random() < 0.3:
        out += ["TW\tMACRO\tP", "\t" + rng.choice(body).format(n="P"), "\t" + rng.choice(FIXED), "\tENDM"]
        body.append("TW\t{n}")
    out.append("\tCSEG")
    out.append("L0:\tNOP")
    # Every name is defined once at a random point; SET names may be set again.
    pending = {}
    for n, d in zip(names, rng.sample(DEFINITIONS, len(names))):
        pending.setdefault(rng.randrange(200), []).append(d.format(n=n, v=rng.randrange(300)))
        if "SET" in d:
            for _ in range(2):
                pending.setdefault(rng.randrange(200), []).append(d.format(n=n, v=rng.randrange(300)))
    labelled = 0
    for step in range(200):
        out += pending.get(step, [])
        r = rng.random()
        if r < 0.02:
            out.append(rng.choice(DATA_SEGMENTS))
            out += ["\tDS\t1"] * rng.randint(1, 2)
            out.append("\tCSEG")
        elif r < 0.04:
            out.append(rng.choice(CODE_SEGMENTS))
            if banked and rng.random() < 0.5:
                out.append(f"B{step}\tCSEG\tBANK{rng.randrange(2)}")
        elif r < 0.07:
            out.append(f"\tDS\t{rng.choice((1, 2, 100, 120, 126, 127, 128, 129, 130, 200))}")
        elif r < 0.10:
            labelled += 1
            out.append(f"M{labelled}:\t" + rng.choice(body).format(n=rng.choice(names)))
        else:
            line = rng.choice(body)
            n = rng.choice(names)
            text = "\t" + line.format(n=n)
            for _ in range(rng.randint(1, 3)):
                out.append(text)
    out.append("\tEND")
    return "\n".join(out) + "\n"


def main():
    ap = compare.arguments(__doc__.splitlines()[0])
    ap.add_argument("-n", type=int, default=400, help="random sources")
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    old, new = compare.programs(args)
    work = tempfile.mkdtemp(prefix="raq3v0-repeated-")
    rng = random.Random(args.seed)
    sets = dict(compare.OPTION_SETS, keep=["-j"])  # the object also when there are errors
    jobs = []
    for i in range(args.n):
        path = os.path.join(work, f"r{i}.asm")
        with open(path, "w") as f:
            f.write(repeated_source(rng))
        for set_name, options in sets.items():
            jobs.append((old, new, path, set_name, compare.OUT + options, work))
    differing, _ = compare.run_jobs(jobs, args.j, None if args.keep else work)
    print(f"compare_repeated: {len(jobs)} runs of {args.n} sources, {differing} differing")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
