#!/usr/bin/env python3
"""Random call programs of the static model, run through crun.py.

    randcalls.py --bin BIN [--lib LIB] [--seeds 1-8] [--settings S] [--work DIR] [--keep]

Each seed gives one C program: functions of up to three parameters of char, unsigned char,
int and unsigned (with --many and -ZM settings up to nine, as many as the six work bytes
hold after the third), each returning one of
those types from +, -, &, | and ^ over its parameters and a global, and a main that stores
calls of them, nested in each other's arguments up to three deep, into int results. The
expected values are computed here with C's rules (arguments and results converted to the
declared types, the usual arithmetic conversions, unsigned arithmetic modulo its width);
nothing C leaves undefined is written (signed sums stay in range). The same seed gives the
same program. The settings' -q letters lack c, so chars are promoted as C says.

Exit codes as crun.py's: 0 all held, 1 a result differed or a step failed (the program is
kept and named), 2 a bad command line.
"""
import random
import sys

from randprog import TYPES, common, const_text, fits, run_main, wrap

# The static model's settings, and the normal model's (a12+nc): both give C's values.
SETTINGS = "a12+sm+nc,a12+sm0+nc,a12+sm16+nc,a12+sm+nc+nq,a12+sm+nc+asm,d16+sm+nc,b48+sm+nc,a12+nc"
MANY_SETTINGS = "a12+sm4+zm+nc,a12+sm4+zm2+nc,a12+sm4+zm+nc+nq,a12+sm4+zm+nc+asm,a12+nc"
KINDS = ["sc", "uc", "i", "u"]
OPS = ["+", "-", "&", "|", "^"]


class Undefined(Exception):
    """A signed result out of its type's range."""


def apply(op, a, ta, b, tb):
    t = common(ta, tb)
    x, y = wrap(a, t), wrap(b, t)
    v = {"+": x + y, "-": x - y, "&": x & y, "|": x | y, "^": x ^ y}[op]
    if TYPES[t][2]:
        if not fits(v, t):
            raise Undefined()
        return v, t
    return wrap(v, t), t


def placed(params):
    """Whether the parameters after the third fit the six work bytes as the model places
    them: a byte in the first free byte, a word in the first free pair of 0-1, 2-3, 4-5."""
    free = [True] * 6
    for t in params[3:]:
        step = 1 if TYPES[t][1] == 8 else 2
        spot = next((b for b in range(0, 6, step) if all(free[b:b + step])), None)
        if spot is None:
            return False
        free[spot:spot + step] = [False] * step
    return True


class Func:
    def __init__(self, rnd, index, most):
        self.name = f"f{index}"
        self.ret = rnd.choice(KINDS)
        self.params = [rnd.choice(KINDS) for _ in range(rnd.randint(0, most))]
        while not placed(self.params):
            self.params.pop()
        self.glob = (f"k{index}", rnd.choice(KINDS))
        self.gval = wrap(rnd.randrange(-300, 300), self.glob[1])
        # The body: a left-to-right chain over the parameters and the global.
        self.terms = [(f"p{j}", t) for j, t in enumerate(self.params)] + [self.glob]
        rnd.shuffle(self.terms)
        self.ops = [rnd.choice(OPS) for _ in self.terms[1:]]

    def value(self, args):
        env = {f"p{j}": wrap(a, t) for j, (a, t) in enumerate(zip(args, self.params))}
        env[self.glob[0]] = self.gval
        v, t = env[self.terms[0][0]], self.terms[0][1]
        for (name, tt), op in zip(self.terms[1:], self.ops):
            v, t = apply(op, v, t, env[name], tt)
        return wrap(v, self.ret)

    def text(self):
        params = ", ".join(f"{TYPES[t][0]} p{j}" for j, t in enumerate(self.params)) or "void"
        expr = self.terms[0][0]
        for (name, _), op in zip(self.terms[1:], self.ops):
            expr = f"({expr} {op} {name})"
        return f"{TYPES[self.ret][0]} {self.name}({params}) {{ return {expr}; }}"


def program(seed, many=False, count=16):
    rnd = random.Random(seed)
    funcs = [Func(rnd, i, 9 if many else 3) for i in range(10)]
    lines = [f"/* Random static-model calls, seed {seed}. */"]
    for f in funcs:
        lines.append(f"{TYPES[f.glob[1]][0]} {f.glob[0]} = {const_text(f.gval, f.glob[1])};")
    lines += [f.text() for f in funcs]

    def call(depth):
        f = rnd.choice(funcs)
        texts, values = [], []
        for t in f.params:
            if depth < 3 and rnd.random() < 0.35:
                text, v, vt = call(depth + 1)
            else:
                vt = rnd.choice(KINDS)
                v = wrap(rnd.randrange(0, 1 << 16), vt)
                text = const_text(v, vt)
            texts.append(text)
            values.append(v)
        # One argument a line: nested calls of nine arguments pass the compiler's line limit.
        sep = ",\n" + "    " * (depth + 2)
        return f"{f.name}({sep.join(texts)})", f.value(values), f.ret

    results = []
    while len(results) < count:
        try:
            text, v, _ = call(0)
        except Undefined:
            continue
        results.append((f"r{len(results)}", text, v))
    lines += [f"int {name};" for name, _, _ in results]
    lines.append("void main(void) {")
    lines += [f"    {name} = {text};" for name, text, _ in results]
    lines.append("}")
    lines += [f"/* expect {name}: int = {v} */" for name, _, v in results]
    return "\n".join(lines) + "\n"


def main():
    def many(ap):
        ap.add_argument("--many", action="store_true", help="up to nine parameters (-ZM)")

    return run_main("randcalls", __doc__, lambda a: lambda s: program(s, a.many),
                    lambda a: "calls9_" if a.many else "calls_",
                    lambda a: MANY_SETTINGS if a.many else SETTINGS, many)


if __name__ == "__main__":
    sys.exit(main())
