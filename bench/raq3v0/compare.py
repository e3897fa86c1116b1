#!/usr/bin/env python3
"""Byte comparison of two raq3v0 builds: every .asm under tests/, runtime/ and examples/,
plus generated instruction-dense and symbol-heavy sources, under several option sets. For
each run the object module, assemble list, error list, standard output, standard error and
exit code of the two programs must be the same.

    bench/raq3v0/compare.py --old DIR [--new DIR] [--work DIR] [-j N] [--quick]
                            [--only SUBSTRING] [--keep]

--old / --new are the folders holding raq3v0 (and, beside it, its instruction-set files;
device files are looked for in ../dev). --old is required (a build of the earlier revision);
--new defaults to build/stage/bin.
--quick leaves out the large generated sources. Prints each difference and a summary line;
the exit code is 1 when anything differs.
"""
import argparse
import concurrent.futures
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "peers"))
import gen  # noqa: E402

SOURCE_FOLDERS = ("tests", "runtime", "examples")
CHIP = "q3v0a12"
BANKED_CHIP = "q3v0b48"
OUT = ["-oout.rel", "-eout.era", "-pout.prn"]
# Option sets: name -> options (the output names are added to each).
OPTION_SETS = {
    "default": [],
    "np": ["-np"],
    "nga": ["-nga"],
    "list": ["-ka", "-ks", "-kx"],
    "g": ["-g"],
    "ng": ["-ng"],
    "banked": ["-c" + BANKED_CHIP],
}
OUTPUT_FILES = ("out.rel", "out.era", "out.prn")


def sources(quick, gen_dir):
    found = []
    for folder in SOURCE_FOLDERS:
        for root, dirs, names in os.walk(os.path.join(TOP, folder)):
            dirs.sort()
            found += [os.path.join(root, n) for n in sorted(names) if n.lower().endswith(".asm")]
    shapes = [("dense20k", gen.dense(5000, "ours")), ("symbols1x", gen.ours(1000, 0, None, "C"))]
    if not quick:
        shapes += [("dense200k", gen.dense(50000, "ours")),
                   ("symbols10x", gen.ours(10000, 0, None, "C"))]
    for name, text in shapes:
        path = os.path.join(gen_dir, name + ".asm")
        with open(path, "w") as f:
            f.write(text)
        found.append(path)
    return found


def needs_chip(path):
    with open(path, "rb") as f:
        return b"$PROCESSOR" not in f.read().upper()


def run_one(program, source, options, cwd):
    """Runs one program in an empty folder; returns what it left, as digests and texts."""
    for n in os.listdir(cwd):
        os.remove(os.path.join(cwd, n))
    env = dict(os.environ, SOURCE_DATE_EPOCH="1700000000", LC_ALL="C", TZ="UTC")
    for var in ("RAQ3V0", "INCQ3V0", "TMP"):
        env.pop(var, None)
    try:
        p = subprocess.run([program] + options + [source], cwd=cwd, env=env,
                           stdin=subprocess.DEVNULL, capture_output=True, timeout=300)
        result = {"exit": p.returncode, "stdout": p.stdout, "stderr": p.stderr}
    except subprocess.TimeoutExpired:
        result = {"exit": "timeout", "stdout": b"", "stderr": b""}
    for n in OUTPUT_FILES:
        path = os.path.join(cwd, n)
        if os.path.exists(path):
            with open(path, "rb") as f:
                result[n] = f.read()
        else:
            result[n] = None
    extra = sorted(set(os.listdir(cwd)) - set(OUTPUT_FILES))
    result["other files"] = " ".join(extra).encode()
    return result


def describe(value):
    if value is None:
        return "absent"
    if isinstance(value, bytes):
        head = value[:120].decode("latin-1").replace("\n", "\\n")
        return f"{len(value)} bytes {hashlib.sha1(value).hexdigest()[:10]} '{head}'"
    return str(value)


def first_difference(a, b):
    if not isinstance(a, bytes) or not isinstance(b, bytes):
        return ""
    n = next((i for i in range(min(len(a), len(b))) if a[i] != b[i]), min(len(a), len(b)))
    return f" (first difference at byte {n})"


def compare(job):
    old, new, source, set_name, options, work = job
    worker = tempfile.mkdtemp(prefix="w", dir=work)
    try:
        a_dir, b_dir = os.path.join(worker, "a"), os.path.join(worker, "b")
        os.mkdir(a_dir)
        os.mkdir(b_dir)
        a = run_one(old, source, options, a_dir)
        b = run_one(new, source, options, b_dir)
    finally:
        shutil.rmtree(worker, ignore_errors=True)
    diffs = []
    for key in a:
        if a[key] != b[key]:
            diffs.append(f"  {key}: old {describe(a[key])}\n"
                         f"  {' ' * len(key)}  new {describe(b[key])}"
                         f"{first_difference(a[key], b[key])}")
    return source, set_name, diffs, a["exit"]


def arguments(description):
    """The options every comparison takes: the two builds, -j, --keep."""
    ap = argparse.ArgumentParser(description=description)
    ap.add_argument("--old", required=True,
                    help="folder of the earlier raq3v0 build")
    ap.add_argument("--new", default=os.path.join(TOP, "build", "stage", "bin"))
    ap.add_argument("-j", type=int, default=4)
    ap.add_argument("--keep", action="store_true", help="keep the work folder")
    return ap


def programs(args):
    """The old and the new raq3v0 of the parsed arguments."""
    old = os.path.join(os.path.abspath(args.old), "raq3v0")
    new = os.path.join(os.path.abspath(args.new), "raq3v0")
    for p in (old, new):
        if not os.access(p, os.X_OK):
            sys.exit(f"compare: no program {p}")
    return old, new


def run_jobs(jobs, workers, remove=None):
    """Runs the comparisons, printing each difference, then removes the folder `remove` if
    given; returns the differing count and the count of each exit code."""
    differing = 0
    exits = {}
    with concurrent.futures.ProcessPoolExecutor(max_workers=workers) as pool:
        for source, set_name, diffs, code in pool.map(compare, jobs, chunksize=4):
            exits[code] = exits.get(code, 0) + 1
            if diffs:
                differing += 1
                print(f"DIFFERS {os.path.relpath(source, TOP)} [{set_name}]")
                print("\n".join(diffs), flush=True)
    if remove:
        shutil.rmtree(remove, ignore_errors=True)
    return differing, exits


def main():
    ap = arguments(__doc__.splitlines()[0])
    ap.add_argument("--work", default=None)
    ap.add_argument("--quick", action="store_true")
    ap.add_argument("--only", default="")
    args = ap.parse_args()
    old, new = programs(args)
    work = args.work or tempfile.mkdtemp(prefix="raq3v0-compare-")
    os.makedirs(work, exist_ok=True)
    gen_dir = os.path.join(work, "generated")
    os.makedirs(gen_dir, exist_ok=True)
    jobs = []
    for source in sources(args.quick, gen_dir):
        if args.only not in source:
            continue
        chip = ["-c" + CHIP] if needs_chip(source) else []
        for set_name, options in OPTION_SETS.items():
            opts = list(options)
            if not any(o.startswith("-c") for o in opts):
                opts = chip + opts
            jobs.append((old, new, source, set_name, OUT + opts, work))
    differing, exits = run_jobs(jobs, args.j, None if args.keep else work)
    codes = ", ".join(f"{n} with exit code {c}" for c, n in sorted(exits.items(), key=str))
    print(f"compare: {len(jobs)} runs ({codes}), {differing} differing")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
