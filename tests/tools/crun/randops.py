#!/usr/bin/env python3
"""Random straight-line programs over every C operator, run in both memory models.

    randops.py --bin BIN [--lib LIB] [--seeds 1-8] [--settings S] [--work DIR] [--keep]

Each seed gives one C program over char, unsigned char, int and unsigned: globals of each
type with values near the edges, statements in main before and after a call of a function
of three parameters (the static model's register arguments) with locals of each type, and
the function's result. The expressions use every operator: + - * / % (non-zero divisors),
<< >> (constant counts, and counts masked into range), & | ^ ~ ! unary - and +, the
relations, && ||, ?:, the comma, = and every compound assignment, prefix and postfix ++
and --, and casts between the four types. Every result, every global's final value and the
function's parameters and locals (copied into globals at its end) are checked.

The expected values come from randprog's evaluator with the target's rules (char 8 bits
and signed, int 16, C's promotions and usual conversions); a conversion to a signed type
keeps the low bits, as the target does. Nothing C leaves undefined is written: no signed
overflow, no zero divisor, no shift of a negative value or by the width. A variable that an
expression modifies is neither read nor modified again in it, so the order in which C
evaluates operands cannot change a value; side effects of operands that are not evaluated
(an unchosen ?: arm, the right of a decided && or ||) are dropped.

Every program runs in the static model and in the normal model (-q letters without c, so
chars are promoted as C says), and under one more static-model setting that the seed
chooses, so a batch of seeds covers the common-area sizes, the chips, the assembler route
and the optimiser off. The same seed gives the same program.

Exit codes as crun.py's: 0 all held, 1 a result differed or a step failed (the program is
kept and named), 2 a bad command line.
"""
import random
import sys

from randprog import TYPES, Gen, Undefined, binary, const_text, promote, run_main, shift, \
    value_of, wrap

KINDS = ["c", "uc", "i", "u"]
BASE_SETTINGS = "a12+sm+nc,a12+nc"
# One of these joins the base settings, chosen by the seed.
EXTRA_SETTINGS = ["a12+sm0+nc", "a12+sm16+nc", "a12+sm+nc+nq", "a12+sm+nc+asm", "d16+sm+nc",
                  "b48+sm+nc", "a12+sm+ncnj", "a12+sm+nc+cn", "a12+sm4+nc", "a12+sm+ncnl"]
COMPOUND = ["+", "-", "*", "/", "%", "<<", ">>", "&", "|", "^"]


def settings_of(seed):
    return f"{BASE_SETTINGS},{EXTRA_SETTINGS[seed % len(EXTRA_SETTINGS)]}"


class OpsGen(Gen):
    """randprog's expressions over variables whose values change, with the operators that
    change them. `env` holds every variable's value before the expression; `begin` starts
    a full expression, `finish` applies its side effects."""

    def __init__(self, rnd, env, types):
        super().__init__(rnd, [], KINDS)
        self.env = env  # name: value
        self.types = types  # name: kind
        self.begin()

    def begin(self):
        self.effects = []
        self.reads = set()
        self.claimed = set()

    def finish(self):
        for name, v in self.effects:
            self.env[name] = v

    def convert(self, v, t):
        return wrap(v, t)

    def leaf(self):
        free = [n for n in self.types if n not in self.claimed]
        if not free or self.rnd.random() < 0.25:
            return self.constant()
        n = self.rnd.choice(free)
        self.reads.add(n)
        return n, self.types[n], self.env[n]

    def target(self):
        """A variable the expression has neither read nor modified, now claimed."""
        free = [n for n in self.types if n not in self.reads and n not in self.claimed]
        if not free:
            raise Undefined()
        n = self.rnd.choice(free)
        self.claimed.add(n)
        return n, self.types[n], self.env[n]

    def expr(self, depth):
        r = self.rnd
        if depth == 0 or r.random() > 0.35:
            return super().expr(depth)
        k = r.random()
        if k < 0.35:
            return self.assignment(depth)
        if k < 0.6:
            return self.incdec()
        if k < 0.75:
            a, _, _ = self.effect(depth - 1)
            b, tb, vb = self.expr(depth - 1)
            return f"({a}, {b})", tb, vb
        if k < 0.85:
            a, ta, va = self.expr(depth - 1)
            return f"(+{a})", promote(ta), va
        # A shift whose count is computed, masked into the promoted width (16 bits).
        op = r.choice(["<<", ">>"])
        a, ta, va = self.expr(depth - 1)
        b, tb, vb = self.expr(depth - 1)
        t, v = shift(op, va, ta, vb & 15)
        return f"({a} {op} ({b} & 15))", t, v

    def effect(self, depth):
        """An expression whose point is its side effect."""
        if depth > 0 and self.rnd.random() < 0.5:
            return self.assignment(depth)
        return self.incdec()

    def assignment(self, depth):
        n, t, old = self.target()
        op = self.rnd.choice(["="] * 3 + COMPOUND)
        if op in ("<<", ">>"):
            count = self.rnd.randrange(0, 16)
            b = str(count)
            _, v = shift(op, old, t, count)
        else:
            b, tb, vb = self.expr(max(depth - 1, 0))
            v = vb if op == "=" else binary(op, old, t, vb, tb)[1]
        new = wrap(v, t)
        self.effects.append((n, new))
        return f"({n} {'' if op == '=' else op}= {b})", t, new

    def incdec(self):
        n, t, old = self.target()
        step = self.rnd.choice([1, -1])
        new = wrap(binary("+", old, t, step, "i")[1], t)
        self.effects.append((n, new))
        sign = "++" if step == 1 else "--"
        if self.rnd.random() < 0.5:
            return f"({sign}{n})", t, new
        return f"({n}{sign})", t, old


def program(seed, count=14, depth=3):
    rnd = random.Random(seed)
    types = {}
    env = {}
    lines = [f"/* Random expressions over every operator, seed {seed}. */"]
    for t in KINDS:
        for k in range(2):
            n = f"g{t}{k}"
            types[n], env[n] = t, value_of(rnd, t)
            lines.append(f"{TYPES[t][0]} {n} = {const_text(env[n], t)};")
    results = []  # (name, kind, value)

    def result(t, v):
        results.append((f"r{len(results)}", t, v))
        return results[-1][0]

    def statements(gen, n):
        """n statements: results stored, or expressions kept for their side effects."""
        out = []
        tries = 0
        while len(out) < n and tries < n * 50:
            tries += 1
            gen.begin()
            try:
                if gen.rnd.random() < 0.25:
                    text, _, _ = gen.effect(depth)
                    out.append(f"    {text};")
                else:
                    text, _, v = gen.expr(depth)
                    rt = gen.rnd.choice(KINDS)
                    out.append(f"    {result(rt, wrap(v, rt))} = {text};")
            except Undefined:
                continue
            gen.finish()
        return out

    main_gen = OpsGen(rnd, env, dict(types))
    before = statements(main_gen, count)
    # The call: its arguments one full expression, converted to the parameters' types.
    params = [(f"p{j}", rnd.choice(KINDS)) for j in range(3)]
    while True:
        main_gen.begin()
        try:
            args = [main_gen.expr(1) for _ in params]
            break
        except Undefined:
            continue
    main_gen.finish()
    fenv = dict(env)  # globals shared, then the function's own names
    ftypes = dict(types)
    for (n, t), (_, _, v) in zip(params, args):
        ftypes[n], fenv[n] = t, wrap(v, t)
    locals_ = []
    for t in KINDS:
        n = f"v{t}"
        ftypes[n], fenv[n] = t, value_of(rnd, t)
        locals_.append((n, t, fenv[n]))
    fn_gen = OpsGen(rnd, fenv, ftypes)
    body = statements(fn_gen, count)
    copies = [f"    {result(t, fenv[n])} = {n};" for n, t in params + [v[:2] for v in locals_]]
    ret = rnd.choice(KINDS)
    while True:
        fn_gen.begin()
        try:
            rtext, _, rv = fn_gen.expr(depth)
            break
        except Undefined:
            continue
    fn_gen.finish()
    for n in types:
        env[n] = fenv[n]
    called = result(ret, wrap(rv, ret))
    after = statements(main_gen, count // 2)

    lines += [f"{TYPES[t][0]} {name};" for name, t, _ in results]
    plist = ", ".join(f"{TYPES[t][0]} {n}" for n, t in params)
    lines.append(f"{TYPES[ret][0]} calc({plist}) {{")
    lines += [f"    {TYPES[t][0]} {n} = {const_text(v, t)};" for n, t, v in locals_]
    lines += body + copies + [f"    return {rtext};", "}", "void main(void) {"] + before
    lines.append(f"    {called} = calc({', '.join(text for text, _, _ in args)});")
    lines += after + ["}", ""]
    lines += [f"/* expect {name}: {TYPES[t][0]} = {v} */" for name, t, v in results]
    lines += [f"/* expect {n}: {TYPES[t][0]} = {env[n]} */" for n, t in types.items()]
    return "\n".join(lines) + "\n"


def main():
    return run_main("randops", __doc__, lambda a: program, lambda a: "ops",
                    lambda a: settings_of)


if __name__ == "__main__":
    sys.exit(main())
