#!/usr/bin/env python3
"""Byte comparison of two assembler builds: every output of an old raq3v0 against a new one.

    bench/raq3v0/compare.py --old OLD_BIN --new NEW_BIN [-j N] [--work DIR] [--quick]
                            [--random N] [--seed S] [--keep]

OLD_BIN and NEW_BIN are folders holding raq3v0 (device files in ../dev beside them, as
installed). The inputs: every .asm under tests/, runtime/ and examples/; generated
instruction-dense sources of 20,000 and 200,000 lines and a symbol-heavy one (bench/peers/gen.py);
random sources of repeated lines whose names change state between the copies (defined later,
EQU numbers and addresses, SET symbols redefined, bits, externals, labels, segment changes,
branch distances around the short range, macros, a banked chip). Each input is assembled under
several option sets; object, list file, error list, stdout, stderr and exit code must match.
Both builds run in the same folder one after the other, so the file names they print agree.
Prints each difference and a summary; exits 1 when any output differs.
"""
import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "bench", "peers"))
import gen  # noqa: E402

# Option sets: name, options (outputs are always named explicitly so nothing lands in the tree;
# a set that drops the list file says so).
OPTION_SETS = [
    ("default", []),
    ("np", ["-np"]),
    ("nga", ["-nga"]),
    ("list", ["-ka", "-ks", "-kx", "-lw132", "-ll0"]),
    ("g", ["-g", "-j"]),  # the object also when there are errors
    ("ng", ["-ng", "-nga"]),
    ("banked", ["-cq3v0b48"]),
]
LARGE_SETS = ("default", "np", "list")  # the generated large sources: fewer sets
OUTPUTS = ("out.rel", "out.prn", "out.era")
TIMEOUT = 300


def names_chip(src):
    """Whether the source names its chip (the others get -cq3v0a12)."""
    with open(src, "rb") as f:
        head = f.read(4096).upper()
    return b"$PROCESSOR" in head or b"$PC(" in head or b"$PC " in head


def run_one(binary, src, opts, outdir):
    """Runs one build in outdir; returns (exit code, stdout, stderr, {file: bytes})."""
    if os.path.isdir(outdir):
        shutil.rmtree(outdir)
    os.makedirs(outdir)
    tmp = os.path.join(outdir, "tmp")
    os.makedirs(tmp)
    args = [binary, src, "-o" + os.path.join(outdir, "out.rel"), "-e" + os.path.join(outdir, "out.era"),
            "-t" + tmp]
    if "-np" not in opts:
        args.append("-p" + os.path.join(outdir, "out.prn"))
    if not any(o.startswith("-c") for o in opts) and not names_chip(src):
        args.append("-cq3v0a12")
    args += opts
    env = dict(os.environ, SOURCE_DATE_EPOCH="1700000000", LC_ALL="C")
    try:
        p = subprocess.run(args, cwd=os.path.dirname(src), capture_output=True, env=env, timeout=TIMEOUT)
        rc, out, err = p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        rc, out, err = "timeout", b"", b""
    files = {}
    for name in OUTPUTS:
        path = os.path.join(outdir, name)
        if os.path.exists(path):
            with open(path, "rb") as f:
                files[name] = f.read()
    return rc, out, err, files


def compare_case(old, new, src, set_name, opts, outdir, keep):
    a = run_one(old, src, opts, outdir)
    b = run_one(new, src, opts, outdir)
    diffs = []
    if a[0] != b[0]:
        diffs.append(f"exit {a[0]} -> {b[0]}")
    if a[1] != b[1]:
        diffs.append("stdout")
    if a[2] != b[2]:
        diffs.append("stderr")
    for name in OUTPUTS:
        if a[3].get(name) != b[3].get(name):
            diffs.append(name if name in a[3] and name in b[3] else name + " (present in one only)")
    if not keep or not diffs:
        shutil.rmtree(outdir, ignore_errors=True)
    return src, set_name, diffs


# Repeated-line sources. Each line template names one of the program's names; the names get
# their kind at random points of the stream, so copies of one line before and after see the
# name in different states.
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


def generated_inputs(work, count, seed, quick):
    srcs = []
    d = os.path.join(work, "gen")
    gen.main(["gen", "dense", os.path.join(d, "dense20k"), "5000"])
    srcs.append(os.path.join(d, "dense20k", "ours", "big.asm"))
    if not quick:
        gen.main(["gen", "dense", os.path.join(d, "dense200k"), "50000"])
        srcs.append(os.path.join(d, "dense200k", "ours", "big.asm"))
        gen.main(["gen", "asm", os.path.join(d, "symbols"), "10000"])  # 70,000 lines
        srcs.append(os.path.join(d, "symbols", "ours", "big.asm"))
    rng = random.Random(seed)
    rd = os.path.join(d, "repeated")
    os.makedirs(rd, exist_ok=True)
    for i in range(count):
        path = os.path.join(rd, f"r{i}.asm")
        with open(path, "w") as f:
            f.write(repeated_source(rng))
        srcs.append(path)
    return srcs


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--old", default="/work/wt/asm_old/bin")
    ap.add_argument("--new", default=os.path.join(TOP, "build", "stage", "bin"))
    ap.add_argument("-j", type=int, default=6)
    ap.add_argument("--work")
    ap.add_argument("--random", type=int, default=400, help="repeated-line sources")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--quick", action="store_true", help="no 200k or symbol-heavy source")
    ap.add_argument("--keep", action="store_true", help="keep the outputs of differing cases")
    a = ap.parse_args()
    old, new = (os.path.abspath(os.path.join(d, "raq3v0")) for d in (a.old, a.new))
    for b in (old, new):
        if not os.access(b, os.X_OK):
            sys.exit(f"compare.py: no program {b}")
    work = os.path.abspath(a.work) if a.work else tempfile.mkdtemp(prefix="raq3v0-compare-")
    tree = []
    for top in ("tests", "runtime", "examples"):
        for root, dirs, files in os.walk(os.path.join(TOP, top)):
            dirs.sort()
            tree += [os.path.join(root, f) for f in sorted(files) if f.endswith(".asm")]
    generated = generated_inputs(work, a.random, a.seed, a.quick)
    large = set(generated[:3 if not a.quick else 1])
    jobs = []
    for src in tree + generated:
        for set_name, opts in OPTION_SETS:
            if src in large and set_name not in LARGE_SETS:
                continue
            jobs.append((src, set_name, opts))
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.j) as pool:
        futs = [pool.submit(compare_case, old, new, src, s, o, os.path.join(work, "out", f"{i}"), a.keep)
                for i, (src, s, o) in enumerate(jobs)]
        for fut in concurrent.futures.as_completed(futs):
            src, s, diffs = fut.result()
            if diffs:
                failures += 1
                print(f"DIFF {os.path.relpath(src, TOP)} [{s}]: {', '.join(diffs)}", flush=True)
    print(f"{len(jobs)} cases ({len(tree)} tree files, {len(generated)} generated, {len(OPTION_SETS)} option sets),"
          f" {failures} with differences")
    if not a.work and not a.keep:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
