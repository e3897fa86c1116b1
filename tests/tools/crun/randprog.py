#!/usr/bin/env python3
"""Random integer-expression programs, run through crun.py.

    randprog.py --bin BIN [--lib LIB] [--seeds 1-8] [--settings S] [--work DIR] [--keep]

Each seed gives one C program: globals of every integer type with values near the edges
(0, 1, -1, 7FH, 80H, FFH, 7FFFH, 8000H, FFFFH and random ones), results computed from
random expressions of them in main, and a function whose parameters and locals take the
same values, so operands reach the code generator in memory, in registers, in the frame
and through parameters. The expected value of every result is computed here with C's
rules for the target's sizes (char 8 bits, int 16, long 32): the usual arithmetic
conversions, unsigned arithmetic modulo its width, division truncating toward zero.
Expressions whose value C leaves undefined or to the implementation (signed overflow,
division by zero, shifts by the width or more, shifts of negative values, out-of-range
conversions to a signed type) are never written. The same seed gives the same program.
The programs run under settings whose -q letters lack c (crun's nc and ncnj words):
the default c keeps char arithmetic in bytes, which C's promotions do not.

Exit codes as crun.py's: 0 all held, 1 a result differed or a step failed (the program is
kept and named), 2 a bad command line.
"""
import argparse
import contextlib
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# The expected values follow C's promotions, so the compiler's default letters (whose c keeps
# char arithmetic in bytes, unpromoted) are replaced by the same letters without c.
SETTINGS = "a12+nc,a12+nq,a12+ncnj,d16+nc,b48+nc,a12+asm+nc"

# name: (C spelling, width, signed)
TYPES = {
    "sc": ("signed char", 8, True),
    "uc": ("unsigned char", 8, False),
    "i": ("int", 16, True),
    "u": ("unsigned", 16, False),
    "l": ("long", 32, True),
    "ul": ("unsigned long", 32, False),
    "c": ("char", 8, True),  # plain char, signed on this target
}
# The kinds randprog draws from, in a fixed order (a seed's program depends on it).
KINDS = ["sc", "uc", "i", "u", "l", "ul"]
EDGES = [0, 1, -1, 2, 0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF, 0x10000, 0x7FFFFFFF,
         0x80000000, 0xFFFFFFFF]


# Binary operators, arithmetic ones weighted so that most results are not 0 or 1.
BINARY = ["+"] * 4 + ["-"] * 4 + ["*"] * 3 + ["/", "%"] * 2 + ["<<", ">>"] * 2 + \
    ["&", "|", "^"] * 2 + ["<", "<=", ">", ">=", "==", "!=", "&&", "||"]


class Undefined(Exception):
    """The expression has no value C defines."""


def fits(v, t):
    _, w, s = TYPES[t]
    return (-(1 << (w - 1)) <= v < (1 << (w - 1))) if s else (0 <= v < (1 << w))


def convert(v, t):
    """C's conversion of an integer value to type t (modulo for unsigned); a value out of a
    signed type's range is refused (C leaves that conversion to the implementation)."""
    _, w, s = TYPES[t]
    if not s:
        return v % (1 << w)
    if not fits(v, t):
        raise Undefined()
    return v


def wrap(v, t):
    """v read in t's width: modulo it, then as two's complement for a signed type."""
    _, w, s = TYPES[t]
    v %= 1 << w
    return v - (1 << w) if s and v >= 1 << (w - 1) else v


def promote(t):
    return "i" if t in ("sc", "uc", "c") else t


def common(a, b):
    a, b = promote(a), promote(b)
    if "ul" in (a, b):
        return "ul"
    if "l" in (a, b):
        return "l"  # long holds every unsigned int value
    if "u" in (a, b):
        return "u"
    return "i"


def arith(v, t):
    """The result of an operation in type t: unsigned wraps, signed must fit."""
    _, w, s = TYPES[t]
    if s:
        if not fits(v, t):
            raise Undefined()
        return v
    return v % (1 << w)


def c_div(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def shift(op, va, ta, n):
    """(type, value) of va << n or va >> n, n in range; raises Undefined for a negative
    signed left operand or a signed result out of range."""
    pt = promote(ta)
    w = TYPES[pt][1]
    if TYPES[pt][2] and va < 0:
        raise Undefined()
    v = va << n if op == "<<" else va >> n
    if op == "<<" and not TYPES[pt][2]:
        v %= 1 << w
    return pt, arith(v, pt)


def binary(op, va, ta, vb, tb):
    """(type, value) of a binary operator other than shifts, && and || after C's usual
    arithmetic conversions; raises Undefined for signed overflow or a zero divisor."""
    t = common(ta, tb)
    x, y = convert(va, t), convert(vb, t)
    if op in ("<", "<=", ">", ">=", "==", "!="):
        v = {"<": x < y, "<=": x <= y, ">": x > y, ">=": x >= y, "==": x == y,
             "!=": x != y}[op]
        return "i", int(v)
    if op == "+":
        v = x + y
    elif op == "-":
        v = x - y
    elif op == "*":
        v = x * y
    elif op in ("/", "%"):
        if y == 0:
            raise Undefined()
        q = c_div(x, y)
        v = q if op == "/" else x - q * y
    elif op == "&":
        v = x & y
    elif op == "|":
        v = x | y
    else:
        v = x ^ y
    return t, arith(v, t)


def const_text(v, t):
    """A C constant of type t with value v."""
    if t in ("sc", "uc", "c"):
        return f"({TYPES[t][0]}){v}"
    if t == "i":
        # 32768 is a long constant: the most negative int is written as a difference.
        return str(v) if v >= 0 else (f"({v})" if v != -32768 else "(-32767 - 1)")
    suffix = {"u": "u", "l": "L", "ul": "UL"}[t]
    if v < 0:
        return f"(-{-v}{suffix})" if v != -(1 << 31) else "(-2147483647L - 1)"
    return f"{v}{suffix}"


class Gen:
    """Random expressions with their C values. A derived generator adds operators with side
    effects: it records them in `effects`, and `arm` drops those of an operand that is not
    evaluated (the unchosen arm of ?:, the right of a decided && or ||)."""

    def __init__(self, rnd, leaves, kinds=KINDS):
        self.rnd = rnd
        self.leaves = leaves  # [(text, type, value)]
        self.kinds = kinds
        self.effects = []  # [(variable, value it is given)]

    @contextlib.contextmanager
    def arm(self, evaluated):
        mark = len(self.effects)
        yield
        if not evaluated:
            del self.effects[mark:]

    def convert(self, v, t):
        """The conversion of casts and ?: results."""
        return convert(v, t)

    def constant(self):
        r = self.rnd
        t = r.choice(self.kinds)
        pick = [r.choice(EDGES), r.randrange(-300, 300), r.randrange(0, 1 << 16)]
        v = wrap(r.choice(pick), t)
        return const_text(v, t), t, v

    def leaf(self):
        if self.rnd.random() < 0.25:
            return self.constant()
        return self.rnd.choice(self.leaves)

    def expr(self, depth):
        """(text, type, value); raises Undefined."""
        r = self.rnd
        if depth == 0 or r.random() < 0.2:
            return self.leaf()
        k = r.random()
        if k < 0.1:
            op = r.choice(["-", "~", "!"])
            a, ta, va = self.expr(depth - 1)
            pt = promote(ta)
            if op == "-":
                return f"(-{a})", pt, arith(-va, pt)
            if op == "~":
                v = ~va
                return f"(~{a})", pt, v % (1 << TYPES[pt][1]) if not TYPES[pt][2] else v
            return f"(!{a})", "i", int(va == 0)
        if k < 0.17:
            t = r.choice(self.kinds)
            a, ta, va = self.expr(depth - 1)
            return f"(({TYPES[t][0]}){a})", t, self.convert(va, t)
        if k < 0.24:
            c, tc, vc = self.expr(depth - 1)
            with self.arm(vc):
                a, ta, va = self.expr(depth - 1)
            with self.arm(not vc):
                b, tb, vb = self.expr(depth - 1)
            t = common(ta, tb)
            return f"({c} ? {a} : {b})", t, self.convert(va if vc else vb, t)
        op = r.choice(BINARY)
        a, ta, va = self.expr(depth - 1)
        if op in ("<<", ">>"):
            n = r.randrange(0, TYPES[promote(ta)][1])
            if r.random() < 0.5:
                b = str(n)
            else:
                b = const_text(n, r.choice(["uc", "i", "u"]))
            t, v = shift(op, va, ta, n)
            return f"({a} {op} {b})", t, v
        if op in ("&&", "||"):
            with self.arm(bool(va) == (op == "&&")):
                b, tb, vb = self.expr(depth - 1)
            v = int(bool(va) and bool(vb)) if op == "&&" else int(bool(va) or bool(vb))
            return f"({a} {op} {b})", "i", v
        b, tb, vb = self.expr(depth - 1)
        t, v = binary(op, va, ta, vb, tb)
        return f"({a} {op} {b})", t, v


def value_of(rnd, t):
    return wrap(rnd.choice([rnd.choice(EDGES), rnd.randrange(0, 1 << TYPES[t][1])]), t)


def program(seed, count=24, depth=3):
    rnd = random.Random(seed)
    names = KINDS
    globals_ = []  # (name, type, value)
    for t in names:
        for k in range(2):
            globals_.append((f"g{t}{k}", t, value_of(rnd, t)))
    lines = [f"/* Random integer expressions, seed {seed}. */"]
    for n, t, v in globals_:
        lines.append(f"{TYPES[t][0]} {n} = {const_text(v, t)};")
    results = []  # (name, type, value)

    def statements(leaves, prefix):
        gen = Gen(rnd, leaves)
        out = []
        made = 0
        tries = 0
        while made < count and tries < count * 50:
            tries += 1
            try:
                text, te, ve = gen.expr(depth)
                rt = rnd.choice(names)
                v = convert(ve, rt)
            except Undefined:
                continue
            name = f"{prefix}{made}"
            results.append((name, rt, v))
            out.append((name, rt, text))
            made += 1
        return out

    main_leaves = [(n, t, v) for n, t, v in globals_]
    main_stmts = statements(main_leaves, "r")
    # The function: parameters of every type, locals copied from the globals.
    params = [(f"p{t}", t) for t in names]
    param_vals = {f"p{t}": value_of(rnd, t) for t in names}
    locals_ = [(f"v{t}", t, f"g{t}1") for t in names]
    fn_leaves = [(n, t, param_vals[n]) for n, t in params]
    fn_leaves += [(n, t, dict((g[0], g[2]) for g in globals_)[src]) for n, t, src in locals_]
    fn_stmts = statements(fn_leaves, "f")
    for name, rt, _ in main_stmts + fn_stmts:
        lines.append(f"{TYPES[rt][0]} {name};")
    lines.append("void calc(" + ", ".join(f"{TYPES[t][0]} {n}" for n, t in params) + ") {")
    for n, t, src in locals_:
        lines.append(f"    {TYPES[t][0]} {n} = {src};")
    for name, _, text in fn_stmts:
        lines.append(f"    {name} = {text};")
    lines.append("}")
    lines.append("void main(void) {")
    for name, _, text in main_stmts:
        lines.append(f"    {name} = {text};")
    args = ", ".join(const_text(param_vals[n], t) for n, t in params)
    lines.append(f"    calc({args});")
    lines.append("}")
    lines.append("")
    for name, rt, v in results:
        lines.append(f"/* expect {name}: {TYPES[rt][0]} = {v} */")
    return "\n".join(lines) + "\n"


def seeds_of(text):
    out = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            out += range(int(a), int(b) + 1)
        else:
            out.append(int(part))
    return out


def main():
    return run_main("randprog", __doc__, lambda a: program, lambda a: "rand",
                    lambda a: SETTINGS)


# The compiler refuses a source line of more than 2048 characters (E0602); a generated
# statement can be longer, so its line is broken at blanks (the generators write no string
# or character constants) into lines of at most this many characters.
LINE_WIDTH = 1000


def fold_lines(text, width=LINE_WIDTH):
    """The program text with every code line longer than `width` broken at blanks into
    continuation lines; comment lines (the crun directives) and lines shorter stay as they
    are."""
    out = []
    for line in text.split("\n"):
        if len(line) <= width or line.lstrip().startswith(("/*", "//", "#")):
            out.append(line)
            continue
        lead = len(line) - len(line.lstrip())
        indent = " " * (lead + 8)
        words = line[lead:].split(" ")
        piece = line[:lead] + words[0]
        for word in words[1:]:
            if len(piece) + 1 + len(word) > width:
                out.append(piece)
                piece = indent + word
            else:
                piece = f"{piece} {word}"
        out.append(piece)
    return "\n".join(out)


def run_main(tool, doc, make, stem, settings, extra=None, parts=None):
    """The command line the generators share: `make(args)` gives the seed-to-program
    function, `stem(args)` the file names' stem, `settings(args)` the default settings;
    `extra(parser)` adds a generator's own options. A generator whose settings need
    different programs gives `parts(args)` instead: a list of (seed-to-program function,
    stem, settings), each run in turn."""
    ap = argparse.ArgumentParser(description=doc.split("\n\n")[0])
    ap.add_argument("--bin", required=True)
    ap.add_argument("--lib")
    ap.add_argument("--seeds", default="1-8")
    ap.add_argument("--settings")
    ap.add_argument("--work")
    ap.add_argument("--keep", action="store_true", help="keep the programs that held too")
    ap.add_argument("--print", action="store_true", help="print the program of each seed")
    if extra:
        extra(ap)
    a = ap.parse_args()
    try:
        seeds = seeds_of(a.seeds)
    except ValueError:
        print(f"{tool}: bad seed list '{a.seeds}'", file=sys.stderr)
        return 2
    groups = parts(a) if parts else [(make(a), stem(a), a.settings or settings(a))]
    if a.print:
        for s in seeds:
            for maker, _, _ in groups:
                sys.stdout.write(fold_lines(maker(s)))
        return 0
    failed = [run_programs(a, seeds, maker, st, se, tool) for maker, st, se in groups]
    return 1 if any(failed) else 0


def run_programs(a, seeds, make, stem, settings, tool):
    """Writes the program of each seed (make(seed)) as STEM<seed>.c in the work folder and
    runs it through crun.py under the settings (a text, or a function of the seed giving
    it); keeps and names the programs that fail."""
    work = a.work or tempfile.mkdtemp(prefix=tool + ".")
    os.makedirs(work, exist_ok=True)
    failed = []
    for s in seeds:
        path = os.path.join(work, f"{stem}{s}.c")
        with open(path, "w") as f:
            f.write(fold_lines(make(s)))
        argv = [sys.executable, os.path.join(HERE, "crun.py"), "--bin", a.bin]
        if a.lib:
            argv += ["--lib", a.lib]
        argv += ["--settings", settings(s) if callable(settings) else settings]
        r = subprocess.run(argv + [path], capture_output=True, text=True)
        sys.stdout.write(r.stdout)
        sys.stderr.write(r.stderr)
        if r.returncode != 0:
            failed.append(path)
        elif not a.keep:
            os.remove(path)
    for p in failed:
        print(f"{tool}: kept {p}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
