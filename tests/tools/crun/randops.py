#!/usr/bin/env python3
"""Random straight-line programs over every C operator, run in both memory models.

    randops.py --bin BIN [--lib LIB] [--seeds 1-8] [--settings S] [--work DIR] [--keep]
               [--mix base|long|shapes|wide]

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

--mix widens the programs: `long` adds long and unsigned long (shifts by 0-31), `shapes`
arrays, pointers into them and to scalars, and a structure reached by . and ->, `wide` both
(see the README). The static model has no long: a mix with long gives it the seed's program
drawn without long, and the full program runs in the normal model (a12+nc and one more
setting the seed chooses). The default mix, `base`, gives the programs it always gave.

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
# One of these joins a12+nc for the programs of a mix with shapes or long.
NORMAL_EXTRA = ["d16+nc", "a12+nc+nq", "b48+nc", "a12+asm+nc", "a12+ncnj", "a12+nc+cn",
                "a12+ncnl", "d16+nc+nq"]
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
        return n, self.types[n], self.env[n], n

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
        # A shift whose count is computed, masked into the promoted width (16 or 32 bits).
        op = r.choice(["<<", ">>"])
        a, ta, va = self.expr(depth - 1)
        b, tb, vb = self.expr(depth - 1)
        mask = TYPES[promote(ta)][1] - 1
        t, v = shift(op, va, ta, vb & mask)
        return f"({a} {op} ({b} & {mask}))", t, v

    def effect(self, depth):
        """An expression whose point is its side effect."""
        if depth > 0 and self.rnd.random() < 0.5:
            return self.assignment(depth)
        return self.incdec()

    def assignment(self, depth):
        n, t, old, key = self.target()
        op = self.rnd.choice(["="] * 3 + COMPOUND)
        if op in ("<<", ">>"):
            count = self.rnd.randrange(0, TYPES[promote(t)][1])
            b = str(count)
            _, v = shift(op, old, t, count)
        else:
            b, tb, vb = self.expr(max(depth - 1, 0))
            v = vb if op == "=" else binary(op, old, t, vb, tb)[1]
        new = wrap(v, t)
        self.effects.append((key, new))
        return f"({n} {'' if op == '=' else op}= {b})", t, new

    def incdec(self):
        n, t, old, key = self.target()
        step = self.rnd.choice([1, -1])
        new = wrap(binary("+", old, t, step, "i")[1], t)
        self.effects.append((key, new))
        sign = "++" if step == 1 else "--"
        if self.rnd.random() < 0.5:
            return f"({sign}{n})", t, new
        return f"({n}{sign})", t, old


ELEMENTS = 4  # elements of each array: a computed index is masked with ELEMENTS - 1
SIZE = {"c": 1, "uc": 1, "i": 2, "u": 2, "l": 4, "ul": 4}
RELATIONS = ["<", "<=", ">", ">=", "==", "!="]
STRUCT = "rec"


class Shapes:
    """What a program declares beside its scalars: arrays (name: kind), pointers into them
    that the program moves (name: array; the value is an index, 0 to ELEMENTS), fixed
    pointers to scalars (name: scalar), index variables that are only read (name: kind),
    and structures (name: (pointer to it, {field: kind}))."""

    def __init__(self):
        self.arrays, self.moving, self.fixed, self.indexes, self.structs = {}, {}, {}, {}, {}

    def copy(self):
        c = Shapes()
        for name in vars(self):
            setattr(c, name, dict(getattr(self, name)))
        return c

    def kinds(self, types):
        """The kind of every integer object by its key: scalars, elements, fields."""
        out = dict(types)
        for a, t in self.arrays.items():
            out.update((f"{a}[{j}]", t) for j in range(ELEMENTS))
        for s, (_, fields) in self.structs.items():
            out.update((f"{s}.{f}", t) for f, t in fields.items())
        return out


class WideGen(OpsGen):
    """OpsGen over the objects of `shapes` too: array elements at constant, variable and
    computed indexes, structure fields through . and ->, objects reached through pointers
    (`*p`, `p[i]`, `*p++`), pointer differences and comparisons, pointers moved by = += -=
    ++ --. Every object has a key ("ga[2]", "gs.fi", a pointer's name) under which the rule
    of one modification and no other access holds, whatever path reaches it."""

    def __init__(self, rnd, env, types, kinds, shapes, share=0.3):
        super().__init__(rnd, env, types)
        self.kinds = kinds
        self.shapes = shapes
        self.kind_of = shapes.kinds(types)
        self.share = share

    def leaf(self):
        if self.rnd.random() < self.share:
            got = self.place(False)
            if got:
                return got[:3]
        return super().leaf()

    def target(self):
        if self.rnd.random() < self.share:
            got = self.place(True)
            if got:
                return got
        return super().target()

    def taken(self, key, write):
        return key in self.claimed or (write and key in self.reads)

    def place(self, write):
        """(text, kind, value, key) of an object reached through an array, a structure or a
        pointer, read or (write) claimed; None when the one drawn is taken."""
        r, sh = self.rnd, self.shapes
        form = r.choice(["index", "variable", "field", "arrow", "fixed", "deref", "subscript"])
        via = []
        if form in ("index", "variable"):
            a = r.choice(sorted(sh.arrays))
            if form == "variable" and sh.indexes:
                k = r.choice(sorted(sh.indexes))
                i, text, via = self.env[k], f"{a}[{k}]", [k]
            else:
                i = r.randrange(ELEMENTS)
                text = f"{a}[{i}]"
            key = f"{a}[{i}]"
        elif form in ("field", "arrow"):
            s = r.choice(sorted(sh.structs))
            ptr, fields = sh.structs[s]
            f = r.choice(list(fields))
            text, key = (f"{s}.{f}" if form == "field" else f"{ptr}->{f}"), f"{s}.{f}"
        elif form == "fixed":
            q = r.choice(sorted(sh.fixed))
            text, key = f"(*{q})", sh.fixed[q]
        else:
            p = r.choice(sorted(sh.moving))
            i = self.env[p]
            c = 0 if form == "deref" else r.randrange(-i, ELEMENTS - i)
            if not 0 <= i + c < ELEMENTS:
                return None
            text = f"(*{p})" if form == "deref" else f"{p}[{c}]"
            key, via = f"{sh.moving[p]}[{i + c}]", [p]
        if self.taken(key, write) or any(v in self.claimed for v in via):
            return None
        self.reads.update(via)
        (self.claimed if write else self.reads).add(key)
        return text, self.kind_of[key], self.env[key], key

    def expr(self, depth):
        if depth > 0 and self.rnd.random() < self.share / 2:
            return self.aggregate(depth)
        return super().expr(depth)

    def aggregate(self, depth):
        """An element at a computed index, a pointer difference or comparison, or an
        element reached through a pointer expression."""
        r = self.rnd
        a = r.choice(sorted(self.shapes.arrays))
        k = r.random()
        if k < 0.3:
            e, _, ve = self.expr(depth - 1)
            key = f"{a}[{ve & (ELEMENTS - 1)}]"
            if key in self.claimed:
                raise Undefined()
            self.reads.add(key)
            return f"{a}[({e}) & {ELEMENTS - 1}]", self.kind_of[key], self.env[key]
        x, ix = self.pointer(a)
        if k < 0.65:
            y, iy = self.pointer(a)
            if k < 0.45:
                return f"({x} - {y})", "i", ix - iy
            op = r.choice(RELATIONS)
            return f"({x} {op} {y})", "i", binary(op, ix, "i", iy, "i")[1]
        c = 0 if r.random() < 0.5 else r.randrange(-ix, ELEMENTS - ix + 1)
        if not 0 <= ix + c < ELEMENTS:
            raise Undefined()
        key = f"{a}[{ix + c}]"
        if key in self.claimed:
            raise Undefined()
        self.reads.add(key)
        return (f"(*{x})" if c == 0 else f"{x}[{c}]"), self.kind_of[key], self.env[key]

    def pointer(self, a):
        """(text, index) of a pointer into array a (index 0 to ELEMENTS); a moving pointer
        it reads is noted, one it steps is claimed."""
        r = self.rnd
        mine = [p for p in sorted(self.shapes.moving)
                if self.shapes.moving[p] == a and p not in self.claimed]
        form = r.choice(["array", "address", "plus", "variable", "offset", "step"])
        if form in ("variable", "offset", "step") and mine:
            p = r.choice(mine)
            i = self.env[p]
            if form == "step" and p not in self.reads:
                op = r.choice(["++", "--"])
                new = i + (1 if op == "++" else -1)
                if 0 <= new <= ELEMENTS:
                    self.claimed.add(p)
                    self.effects.append((p, new))
                    return (f"({op}{p})", new) if r.random() < 0.5 else (f"({p}{op})", i)
            self.reads.add(p)
            if form != "offset":
                return p, i
            c = r.randrange(-i, ELEMENTS - i + 1)
            if c < 0:
                return f"({p} - {-c})", i + c
            return (f"({p} + {c})" if r.random() < 0.5 else f"({c} + {p})"), i + c
        if form == "address":
            c = r.randrange(ELEMENTS)
            return f"(&{a}[{c}])", c
        c = r.randrange(ELEMENTS + 1)
        return (f"({a} + {c})", c) if form == "plus" and c else (a, 0)

    def effect(self, depth):
        if self.rnd.random() < self.share / 2:
            got = self.pointer_effect()
            if got:
                return got
        return super().effect(depth)

    def pointer_effect(self):
        """A moving pointer given a new place: = a pointer expression, += -=, ++ --."""
        r = self.rnd
        free = [p for p in sorted(self.shapes.moving)
                if p not in self.reads and p not in self.claimed]
        if not free:
            return None
        p = r.choice(free)
        i = self.env[p]
        self.claimed.add(p)
        k = r.random()
        if k < 0.4:
            text, new = self.pointer(self.shapes.moving[p])
            text = f"({p} = {text})"
        elif k < 0.8:
            c = r.randrange(-i, ELEMENTS - i + 1)
            new = i + c
            text = f"({p} += {c})" if c >= 0 or r.random() < 0.5 else f"({p} -= {-c})"
        else:
            op = "++" if i < ELEMENTS and (i == 0 or r.random() < 0.5) else "--"
            new = i + (1 if op == "++" else -1)
            text = f"({op}{p})" if r.random() < 0.5 else f"({p}{op})"
        self.effects.append((p, new))
        return text, None, None


def declare(rnd, kinds, types, env, lines):
    """The shapes of a program's globals: an array, a moving pointer into it and a fixed
    pointer to a scalar of each kind, two index variables and a structure with a field of
    each kind and a pointer to it; their declarations are added to lines."""
    sh = Shapes()
    for t in kinds:
        a, p, q = f"ga{t}", f"p{t}", f"q{t}"
        values = [value_of(rnd, t) for _ in range(ELEMENTS)]
        env.update((f"{a}[{j}]", v) for j, v in enumerate(values))
        sh.arrays[a] = t
        sh.moving[p], env[p] = a, rnd.randrange(ELEMENTS)
        sh.fixed[q] = f"g{t}{rnd.randrange(2)}"
        lines.append(f"{TYPES[t][0]} {a}[{ELEMENTS}] = "
                     f"{{{', '.join(const_text(v, t) for v in values)}}};")
        lines.append(f"{TYPES[t][0]} *{p} = {a} + {env[p]}, *{q} = &{sh.fixed[q]};")
    for k, t in (("gk0", "uc"), ("gk1", "i")):
        sh.indexes[k], env[k] = t, rnd.randrange(ELEMENTS)
        lines.append(f"{TYPES[t][0]} {k} = {env[k]};")
    fields = {f"f{t}": t for t in kinds}  # chars first: no padding before the words
    sh.structs["gs"] = ("ps", fields)
    values = {f: value_of(rnd, t) for f, t in fields.items()}
    env.update((f"gs.{f}", v) for f, v in values.items())
    lines.append(f"struct {STRUCT} {{ {' '.join(f'{TYPES[t][0]} {f};' for f, t in fields.items())} }};")
    lines.append(f"struct {STRUCT} gs = {{{', '.join(const_text(values[f], t) for f, t in fields.items())}}}, *ps = &gs;")
    return sh


def shape_expects(sh, env, types):
    """The expected final values of the shapes' globals."""
    out = []
    for a, t in sh.arrays.items():
        vals = ", ".join(str(env[f"{a}[{j}]"]) for j in range(ELEMENTS))
        out.append(f"/* expect {a}: {TYPES[t][0]}[{ELEMENTS}] = {{{vals}}} */")
    for p, a in sh.moving.items():
        t = sh.arrays[a]
        out.append(f"/* expect {p}: {TYPES[t][0]} * = &{a} + {env[p] * SIZE[t]} */")
    for q, n in sh.fixed.items():
        out.append(f"/* expect {q}: {TYPES[types[n]][0]} * = &{n} */")
    for k, t in sh.indexes.items():
        out.append(f"/* expect {k}: {TYPES[t][0]} = {env[k]} */")
    for s, (ptr, fields) in sh.structs.items():
        spelled = ", ".join(TYPES[t][0] for t in fields.values())
        vals = ", ".join(str(env[f"{s}.{f}"]) for f in fields)
        out.append(f"/* expect {s}: {{{spelled}}} = {vals} */")
        out.append(f"/* expect {ptr}: struct {STRUCT} * = &{s} */")
    return out


class Mix:
    """What a program is drawn from beyond char, unsigned char, int and unsigned: long and
    unsigned long (`long`), arrays, pointers and a structure (`shapes`)."""

    NAMES = {"base": (False, False), "long": (True, False), "shapes": (False, True),
             "wide": (True, True)}

    def __init__(self, name):
        self.name = name
        self.long, self.shapes = Mix.NAMES[name]

    def without_long(self):
        return Mix("shapes" if self.shapes else "base")


def program(seed, count=14, depth=3, mix=Mix("base")):
    rnd = random.Random(seed)
    kinds = KINDS + (["l", "ul"] if mix.long else [])
    types = {}
    env = {}
    title = "" if mix.name == "base" else f" ({mix.name} mix)"
    lines = [f"/* Random expressions over every operator{title}, seed {seed}. */"]
    for t in kinds:
        for k in range(2):
            n = f"g{t}{k}"
            types[n], env[n] = t, value_of(rnd, t)
            lines.append(f"{TYPES[t][0]} {n} = {const_text(env[n], t)};")
    shapes = declare(rnd, kinds, types, env, lines) if mix.shapes else None
    results = []  # (name, kind, value)
    pointers = []  # (name, pointer's C type, expected value)

    def result(t, v):
        results.append((f"r{len(results)}", t, v))
        return results[-1][0]

    def generator(env, types, shapes):
        if shapes is None:
            return OpsGen(rnd, env, types)
        return WideGen(rnd, env, types, kinds, shapes)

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
                    rt = gen.rnd.choice(kinds)
                    out.append(f"    {result(rt, wrap(v, rt))} = {text};")
            except Undefined:
                continue
            gen.finish()
        return out

    main_gen = generator(env, dict(types), shapes)
    before = statements(main_gen, count)
    # The call: its arguments one full expression, converted to the parameters' types.
    params = [(f"p{j}", rnd.choice(kinds)) for j in range(3)]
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
    for t in kinds:
        n = f"v{t}"
        ftypes[n], fenv[n] = t, value_of(rnd, t)
        locals_.append((n, t, fenv[n]))
    fshapes = None
    shape_locals = []  # declarations of the function's own array and pointer
    shape_copies = []
    if shapes:
        # An automatic array and a pointer of the function's own, copied out at its end.
        fshapes = shapes.copy()
        t, pt = rnd.choice(kinds), rnd.choice(kinds)
        values = [value_of(rnd, t) for _ in range(ELEMENTS)]
        fshapes.arrays["la"] = t
        fenv.update((f"la[{j}]", v) for j, v in enumerate(values))
        fshapes.moving["lp"], fenv["lp"] = f"ga{pt}", rnd.randrange(ELEMENTS)
        shape_locals = [f"    {TYPES[t][0]} la[{ELEMENTS}] = "
                        f"{{{', '.join(const_text(v, t) for v in values)}}};",
                        f"    {TYPES[pt][0]} *lp = ga{pt} + {fenv['lp']};"]
    fn_gen = generator(fenv, ftypes, fshapes)
    body = statements(fn_gen, count)
    copies = [f"    {result(t, fenv[n])} = {n};" for n, t in params + [v[:2] for v in locals_]]
    if shapes:
        copies += [f"    {result(t, fenv[f'la[{j}]'])} = la[{j}];" for j in range(ELEMENTS)]
        pointers.append((f"rp{len(pointers)}", f"{TYPES[pt][0]} *",
                         f"&ga{pt} + {fenv['lp'] * SIZE[pt]}"))
        copies.append(f"    {pointers[-1][0]} = lp;")
    ret = rnd.choice(kinds)
    while True:
        fn_gen.begin()
        try:
            rtext, _, rv = fn_gen.expr(depth)
            break
        except Undefined:
            continue
    fn_gen.finish()
    for n in env:
        env[n] = fenv[n]
    called = result(ret, wrap(rv, ret))
    after = statements(main_gen, count // 2)

    lines += [f"{TYPES[t][0]} {name};" for name, t, _ in results]
    lines += [f"{ct}{name};" for name, ct, _ in pointers]  # ct ends in "*"
    plist = ", ".join(f"{TYPES[t][0]} {n}" for n, t in params)
    lines.append(f"{TYPES[ret][0]} calc({plist}) {{")
    lines += [f"    {TYPES[t][0]} {n} = {const_text(v, t)};" for n, t, v in locals_]
    lines += shape_locals
    lines += body + copies + [f"    return {rtext};", "}", "void main(void) {"] + before
    lines.append(f"    {called} = calc({', '.join(text for text, _, _ in args)});")
    lines += after + ["}", ""]
    lines += [f"/* expect {name}: {TYPES[t][0]} = {v} */" for name, t, v in results]
    lines += [f"/* expect {name}: {ct} = {v} */" for name, ct, v in pointers]
    lines += [f"/* expect {n}: {TYPES[t][0]} = {env[n]} */" for n, t in types.items()]
    if shapes:
        lines += shape_expects(shapes, env, types)
    return "\n".join(lines) + "\n"


def is_static(setting):
    return any(w in ("sm", "sm0", "sm4", "sm16") for w in setting.split("+"))


def parts(a):
    """The programs a seed gives and the settings each runs: a mix with long gives the
    static model its program without long (that model has none)."""
    mix = Mix(a.mix)

    def maker(m):
        return lambda seed: program(seed, mix=m)

    if a.settings:
        chosen = a.settings.split(",")
        normal = ",".join(s for s in chosen if not is_static(s) or not mix.long)
        static = ",".join(s for s in chosen if is_static(s) and mix.long)
    elif mix.name == "base":
        normal, static = settings_of, ""
    elif not mix.long:
        normal, static = wide_settings_of, ""
    else:
        normal, static = normal_settings_of, settings_of
    stem = "ops" if mix.name == "base" else f"ops{mix.name}"
    out = [(maker(mix), stem, normal)] if normal else []
    if static:
        out.append((maker(mix.without_long()), f"{stem}_sm", static))
    return out


def normal_settings_of(seed):
    return f"a12+nc,{NORMAL_EXTRA[seed % len(NORMAL_EXTRA)]}"


def wide_settings_of(seed):
    return f"{settings_of(seed)},{NORMAL_EXTRA[seed % len(NORMAL_EXTRA)]}"


def main():
    def options(ap):
        ap.add_argument("--mix", choices=sorted(Mix.NAMES), default="base",
                        help="base: char, unsigned char, int, unsigned; long: with long and "
                        "unsigned long; shapes: with arrays, pointers and a structure; wide: "
                        "both")

    return run_main("randops", __doc__, None, None, None, extra=options, parts=parts)


if __name__ == "__main__":
    sys.exit(main())
