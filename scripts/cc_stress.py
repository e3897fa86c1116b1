#!/usr/bin/env python3
"""Runs C files, and seeded mutants of them, through ccq3v0 under several option sets and
reports every compile that crashed, hung, drew a sanitizer report or ended with an exit
code other than 0 (compiled), 1 (messages) or 2 (internal check).

    scripts/cc_stress.py --bin build-asan/stage/bin [--mutants N] [--seed S] [--chip C] [-j N]
                         [--opts "-sm;-sm -zm;..."] [--out DIR] [--checks] FILE...

Each finding is copied into --out (default cc-stress-out/) as NAME.c with NAME.txt beside
it (command line, exit status, the first lines of the compiler's output). Meant for an
address/undefined-behaviour sanitizer build; leaks are not looked for (the passes are short
processes). Exit status: 0 when nothing was found.
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

DEFAULT_OPTS = ["-sm", "-sm -zm", "-sm -zm2", "-sm0", "-sm16 -nq", ""]
SANITIZER = re.compile(r"ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer|"
                       r"AddressSanitizer:DEADLYSIGNAL")

TYPES = ["char", "int", "unsigned", "long", "unsigned char", "signed char", "short",
         "unsigned int"]
TYPE_WORD = re.compile(r"\b(unsigned char|signed char|unsigned int|unsigned|char|int|long|"
                       r"short)\b")
# A declaration or definition that starts a line: a type word, then a name.
DECL_START = re.compile(r"^(\s*)((?:static\s+|extern\s+)?)(unsigned|signed|char|int|long|"
                        r"short|void|struct\s+\w+)\b")
FUNC_DEF = re.compile(r"^(?:static\s+)?(?:unsigned\s+|signed\s+)?\w+\s+\**\w+\s*\([^;]*$")
MEMBER = re.compile(r"^(\s+)(unsigned|int|char|unsigned char|signed)\s+(\w+)\s*;")
OPERAND = re.compile(r"(?<![\w.])([A-Za-z_]\w*|\d+)(?=\s*[-+*/%&|^<>=);,\]])")
BINOPS = ["+", "-", "*", "/", "%", "<<", ">>", "&", "|", "^", "&&", "||", "<", ">", "<=",
          ">=", "==", "!=", ","]
BINOP = re.compile(r"(?<=[\w)\]] )(\+|-|\*|/|%|<<|>>|&&|\|\||&|\||\^|<=|>=|==|!=|<|>)(?= [\w(])")
NUMBER = re.compile(r"(?<![\w.])\d+[uUlL]*(?![\w.])")
BOUNDARY = ["0", "1", "2", "7", "8", "15", "16", "17", "127", "128", "255", "256", "32767",
            "0x8000", "65535u", "-1", "-128", "-32767"]
CASTS = ["(char)", "(unsigned char)", "(int)", "(unsigned)", "(long)", "(signed char)",
         "(unsigned long)", "(char *)", "(int *)"]


def mutate(lines, rng):
    """One random change to the program's lines (a new list)."""
    out = list(lines)
    if not out:
        return out
    kind = rng.randrange(12)
    i = rng.randrange(len(out))
    line = out[i]
    if kind == 0:
        del out[i]
    elif kind == 1:
        out.insert(i, line)
    elif kind == 2:
        words = list(TYPE_WORD.finditer(line))
        if words:
            m = rng.choice(words)
            out[i] = line[:m.start()] + rng.choice(TYPES) + line[m.end():]
    elif kind in (3, 4, 5):
        m = DECL_START.match(line)
        if m:
            word = rng.choice(["register ", "volatile ", "const ", "__sreg "])
            out[i] = line[:m.end(2)] + word + line[m.end(2):]
    elif kind == 6:
        if FUNC_DEF.match(line):
            out[i] = rng.choice(["__flashf ", "__interrupt ", "__callt ", "__callf ",
                                 "__leaf ", "__pascal ", "__mxcall ", "static "]) + line
    elif kind == 7:
        m = MEMBER.match(line)
        if m:
            width = rng.choice([0, 1, 3, 7, 8, 9, 15, 16, 17])
            out[i] = line[:m.end(3)] + f" : {width}" + line[m.end(3):]
    elif kind == 8:
        spots = list(OPERAND.finditer(line))
        if spots and not line.lstrip().startswith(("#", "/*", "//")):
            m = rng.choice(spots)
            out[i] = line[:m.start()] + rng.choice(CASTS) + line[m.start():]
    elif kind == 9 and not line.lstrip().startswith("#"):
        ops = list(BINOP.finditer(line))
        if ops:
            m = rng.choice(ops)
            out[i] = line[:m.start()] + rng.choice(BINOPS) + line[m.end():]
    elif kind == 10 and not line.lstrip().startswith(("#", "/*")):
        nums = list(NUMBER.finditer(line))
        if nums:
            m = rng.choice(nums)
            out[i] = line[:m.start()] + rng.choice(BOUNDARY) + line[m.end():]
    else:
        j = rng.randrange(len(out))
        out[i], out[j] = out[j], out[i]
    return out


INTERNAL = re.compile(r"error C0\d+")


def compile_one(ccq3v0, chip, work, name, text, opts, timeout, checks=False):
    """None when the compile ended normally, else a description of what went wrong."""
    src = os.path.join(work, name)
    with open(src, "w", encoding="latin-1") as f:
        f.write(text)
    argv = [ccq3v0, "-c" + chip] + opts.split() + [name]
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0:detect_odr_violation=0")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    try:
        r = subprocess.run(argv, cwd=work, env=env, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return argv, f"hang: no end after {timeout} s", ""
    out = (r.stdout + r.stderr).decode("latin-1")
    if SANITIZER.search(out):
        return argv, "sanitizer report", out
    if r.returncode not in (0, 1, 2):
        return argv, f"exit status {r.returncode}", out
    if checks and INTERNAL.search(out):
        return argv, f"internal check, exit status {r.returncode}", out
    return None


def job(args, path, index, opts):
    with open(path, encoding="latin-1") as f:
        lines = f.read().split("\n")
    if index:
        rng = random.Random(f"{args.seed}:{path}:{index}")
        for _ in range(rng.randint(1, 3)):
            lines = mutate(lines, rng)
    text = "\n".join(lines)
    with tempfile.TemporaryDirectory(prefix="ccstress") as work:
        # Headers beside the program are its own includes.
        here = os.path.dirname(os.path.abspath(path))
        for h in os.listdir(here):
            if h.endswith(".h"):
                shutil.copy(os.path.join(here, h), work)
        bad = compile_one(os.path.join(args.bin, "ccq3v0"), args.chip, work, "t.c", text,
                          opts, args.timeout, args.checks)
    if not bad:
        return None
    return path, index, opts, text, bad


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--bin", required=True, help="stage/bin of the build to test")
    ap.add_argument("--mutants", type=int, default=0, help="mutants per file (default 0)")
    ap.add_argument("--seed", default="1")
    ap.add_argument("--chip", default="q3v0a12")
    ap.add_argument("--opts", help="option sets separated by ';'")
    ap.add_argument("--timeout", type=float, default=20.0)
    ap.add_argument("--out", default="cc-stress-out")
    ap.add_argument("--checks", action="store_true",
                    help="report internal checks (C messages) too: valid C that the passes fail")
    ap.add_argument("-j", type=int, default=4)
    ap.add_argument("files", nargs="+")
    args = ap.parse_args()
    args.bin = os.path.abspath(args.bin)
    opt_sets = args.opts.split(";") if args.opts is not None else DEFAULT_OPTS
    work = [(p, i, o) for p in args.files for i in range(args.mutants + 1) for o in opt_sets]
    found = 0
    os.makedirs(args.out, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(args.j) as pool:
        for res in pool.map(lambda w: job(args, *w), work):
            if not res:
                continue
            path, index, opts, text, (argv, what, out) = res
            found += 1
            stem = f"{os.path.splitext(os.path.basename(path))[0]}.m{index}.{found}"
            with open(os.path.join(args.out, stem + ".c"), "w", encoding="latin-1") as f:
                f.write(text)
            with open(os.path.join(args.out, stem + ".txt"), "w", encoding="latin-1") as f:
                f.write(" ".join(argv) + "\n" + what + "\n" + out[:4000])
            print(f"{stem}: {what} [{opts}]", flush=True)
    print(f"{len(work)} compiles, {found} findings", flush=True)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
