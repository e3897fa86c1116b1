#!/usr/bin/env python3
"""Random bit-field programs, run through crun.py in both memory models.

    randfields.py --bin BIN [--lib LIB] [--seeds 1-8] [--settings S] [--work DIR] [--keep]

Each seed gives one C program over one structure of unsigned int bit-fields of widths 1 to
16, packed into 16-bit units from bit 0 up (a field that does not fit what is left of its
unit starts the next one), so fields lie inside one byte, in the high byte of their unit,
and across the two bytes. The structure is reached in five ways, each in a function of its
own: a global, an automatic, through a pointer (a global one or a parameter), an element of
a global array indexed by a parameter, and through a pointer held in a local (which letter
v places in a register pair). Each function puts the fields through stores of constants,
variables and other fields, every compound assignment (with and without its value used),
prefix and postfix ++ and -- (value and side effect), every binary operator with a field
as either operand (constants, int and unsigned variables, other fields; some results used
again by a second operator), unary -, ~ and !, and relations in if statements. After every
step a checksum of the whole structure's words is noted, so a store that spills into a
neighbouring field is seen; every value and the final objects are checked too.

The expected values come from this generator's own evaluator: an unsigned field meets any
int-sized operand as unsigned int whatever its width (so `f - 5` wraps and `f < -1` holds),
its value after a store or a compound assignment is the result modulo 2 to the width, and
relations give int. Nothing C leaves undefined is written: divisors are never 0, shift
counts stay below 16, no field is read in the expression that changes it. The settings'
-q letters lack c, so byte-sized fields are not kept in byte arithmetic. The same seed
gives the same program.

Exit codes as crun.py's: 0 all held, 1 a result differed or a step failed (the program is
kept and named), 2 a bad command line.
"""
import random
import sys

from randprog import binary, run_main, shift

SETTINGS = "a12+nc,a12+nq,d16+nc,a12+sm+nc,a12+asm+nc"
# One of these joins the settings, chosen by the seed.
EXTRA_SETTINGS = ["b48+nc", "a12+ncnj", "a12+sm+nc+nq", "d16+sm+nc", "a12+sm4+nc",
                  "a12+nc+cn", "a12+sm+nc+asm", "d16+nc+nq"]
BINARY = ["+", "-", "*", "/", "%", "<<", ">>", "&", "|", "^",
          "<", "<=", ">", ">=", "==", "!=", "&&", "||"]
COMPOUND = ["+", "-", "*", "/", "%", "<<", ">>", "&", "|", "^"]
RELATIONS = ["<", "<=", ">", ">=", "==", "!="]
FORMS = ["glob", "auto", "ptr", "elem", "reg"]
ELEMENTS = 3


def settings_of(seed):
    return f"{SETTINGS},{EXTRA_SETTINGS[seed % len(EXTRA_SETTINGS)]}"


def layout(widths):
    """(unit, position) of each field and the number of 16-bit units."""
    places, unit, pos = [], 0, 0
    for w in widths:
        if pos + w > 16:
            unit, pos = unit + 1, 0
        places.append((unit, pos))
        pos += w
    return places, unit + 1


class Layout:
    def __init__(self, rnd):
        count = rnd.randint(5, 9)
        widths = []
        for _ in range(count):
            r = rnd.random()
            widths.append(rnd.randint(1, 4) if r < 0.35 else
                          rnd.randint(5, 9) if r < 0.7 else rnd.randint(10, 16))
        self.widths = widths
        self.places, self.units = layout(widths)
        self.names = [f"f{j}" for j in range(count)]

    def words(self, values):
        w = [0] * self.units
        for (unit, pos), v in zip(self.places, values):
            w[unit] |= v << pos
        return w

    def text(self):
        body = "".join(f"    unsigned int {n} : {w};\n" for n, w in zip(self.names, self.widths))
        return "struct S {\n" + body + "};"


def rotate_add(ck, words):
    for w in words:
        ck = (((ck << 3) | (ck >> 13)) + w) & 0xFFFF
    return ck


class Program:
    def __init__(self, seed):
        self.rnd = random.Random(seed)
        self.seed = seed
        self.lay = Layout(self.rnd)
        self.results = []  # expected values of r[]
        self.ck = 0
        self.trace = []
        rnd = self.rnd
        # Variables the expressions read: unsigned and int, values near the edges.
        edges = [0, 1, 2, 3, 7, 0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF]
        self.uvars = {f"u{j}": rnd.choice(edges + [rnd.randrange(0x10000)]) for j in range(3)}
        self.ivars = {f"i{j}": rnd.choice([0, 1, -1, 2, -2, 5, -5, 127, -128, 255, 32767,
                                           -32768, rnd.randrange(-32768, 32768)])
                      for j in range(3)}

    # ---- values ----
    @staticmethod
    def number(v):
        """An unsigned constant as C writes it: above 32767 with its suffix (else long)."""
        return f"{v}u" if v > 32767 else str(v)

    def rand_field_value(self, j):
        return self.rnd.randrange(1 << self.lay.widths[j])

    def const(self):
        """(text, value, type) of a constant: int, negative int or unsigned."""
        rnd = self.rnd
        r = rnd.random()
        if r < 0.4:
            v = rnd.choice([0, 1, 2, 3, 5, 7, 8, 15, 16, 31, 100, 127, 128, 255, 256, 1000])
            return str(v), v, "i"
        if r < 0.6:
            v = rnd.choice([1, 2, 5, 100, 129, 1000, 32767])
            return f"(-{v})", -v, "i"
        v = rnd.choice([1, 3, 9, 0xFF, 0x100, 0x1234, 0x8000, 0xFFFF, rnd.randrange(0x10000)])
        return f"{v}u", v, "u"

    def atom(self, obj, values, avoid=None):
        """An operand beside a field: a constant, a variable or a field of the same object
        other than `avoid`."""
        rnd = self.rnd
        r = rnd.random()
        if r < 0.35:
            return self.const()
        if r < 0.55:
            name = rnd.choice(sorted(self.uvars))
            return name, self.uvars[name], "u"
        if r < 0.7:
            name = rnd.choice(sorted(self.ivars))
            return name, self.ivars[name], "i"
        choices = [j for j in range(len(values)) if j != avoid]
        j = rnd.choice(choices)
        return f"{obj}{self.lay.names[j]}", values[j], "u"

    def field(self, obj, values, j=None):
        if j is None:
            j = self.rnd.randrange(len(values))
        return j, f"{obj}{self.lay.names[j]}", values[j]

    def binop(self, op, a, b):
        """(text, value, type) of a op b for atoms (text, value, type); None when C leaves
        it undefined (zero divisor, shift count out of range, negative shifted value)."""
        (at, av, aty), (bt, bv, bty) = a, b
        text = f"({at} {op} {bt})"
        if op in ("<<", ">>"):
            if not 0 <= bv < 16 or (aty == "i" and av < 0):
                return None
            try:
                t, v = shift(op, av, aty, bv)
            except Exception:
                return None
            return text, v, t
        if op == "&&":
            return text, int(bool(av) and bool(bv)), "i"
        if op == "||":
            return text, int(bool(av) or bool(bv)), "i"
        try:
            t, v = binary(op, av, aty, bv, bty)
        except Exception:
            return None
        return text, v, t

    # ---- steps; each gives C lines and updates the values ----
    def result(self, text, v):
        k = len(self.results)
        self.results.append(v & 0xFFFF)
        return f"r[{k}] = {text};"

    def step(self, obj, values):
        rnd = self.rnd
        kind = rnd.choice(["store", "compound", "compound", "incdec", "binary", "binary",
                           "binary", "nested", "unary", "if"])
        j, ft, fv = self.field(obj, values)
        width = self.lay.widths[j]
        mask = (1 << width) - 1
        if kind == "store":
            a = self.atom(obj, values, avoid=j)
            values[j] = a[1] & mask
            if rnd.random() < 0.3:
                return self.result(f"({ft} = {a[0]})", values[j])
            return f"{ft} = {a[0]};"
        if kind == "compound":
            op = rnd.choice(COMPOUND)
            for _ in range(10):
                a = self.atom(obj, values, avoid=j)
                got = self.binop(op, (ft, fv, "u"), a)
                if got is not None:
                    break
            else:
                return f"{ft} = {self.number(fv)};"
            values[j] = got[1] & mask
            if rnd.random() < 0.4:
                return self.result(f"({ft} {op}= {a[0]})", values[j])
            return f"{ft} {op}= {a[0]};"
        if kind == "incdec":
            op = rnd.choice(["++", "--"])
            new = (fv + (1 if op == "++" else -1)) & mask
            values[j] = new
            form = rnd.randrange(3)
            if form == 0:
                return self.result(f"{op}{ft}", new)
            if form == 1:
                return self.result(f"{ft}{op}", fv)
            return f"{ft}{op};"
        if kind in ("binary", "nested"):
            op = rnd.choice(BINARY)
            for _ in range(10):
                a = self.atom(obj, values)
                pair = [(ft, fv, "u"), a]
                if rnd.random() < 0.4:
                    pair.reverse()
                got = self.binop(op, *pair)
                if got is not None:
                    break
            else:
                return self.result(ft, fv)
            if kind == "nested" and got[2] == "u":
                op2 = rnd.choice(BINARY)
                for _ in range(10):
                    c = self.const()
                    more = self.binop(op2, got, c)
                    if more is not None:
                        got = more
                        break
            return self.result(got[0], got[1])
        if kind == "unary":
            op = rnd.choice(["-", "~", "!"])
            v = {"-": -fv & 0xFFFF, "~": ~fv & 0xFFFF, "!": int(fv == 0)}[op]
            return self.result(f"{op}{ft}", v)
        # A relation deciding a branch.
        op = rnd.choice(RELATIONS)
        a = self.atom(obj, values, avoid=j)
        got = self.binop(op, (ft, fv, "u"), a)
        k = len(self.results)
        self.results.append(1 if got[1] else 2)
        return f"if {got[0]} r[{k}] = 1; else r[{k}] = 2;"

    def steps(self, obj, values, address, count):
        lines = []
        for _ in range(count):
            lines.append("    " + self.step(obj, values))
            self.ck = rotate_add(self.ck, self.lay.words(values))
            self.trace.append(self.ck)
            lines.append(f"    note((unsigned *){address});")
        return lines

    def text(self):
        rnd, lay = self.rnd, self.lay
        nf = len(lay.widths)
        count = 7
        out = [f"/* Random bit-field program, seed {self.seed}. */", lay.text()]
        for n, v in sorted(self.uvars.items()):
            out.append(f"unsigned {n} = {v}u;")
        for n, v in sorted(self.ivars.items()):
            out.append(f"int {n} = {v if v != -32768 else '-32767 - 1'};")
        init = lambda vals: "{ " + ", ".join(self.number(v) for v in vals) + " }"
        objects = {}
        g = [self.rand_field_value(j) for j in range(nf)]
        objects["g"] = g
        out.append(f"struct S g = {init(g)};")
        t = [[self.rand_field_value(j) for j in range(nf)] for _ in range(ELEMENTS)]
        out.append("struct S t[3] = { " + ", ".join(init(e) for e in t) + " };")
        po = [self.rand_field_value(j) for j in range(nf)]
        out.append(f"struct S po = {init(po)};")
        ro = [self.rand_field_value(j) for j in range(nf)]
        out.append(f"struct S ro = {init(ro)};")
        global_ptr = rnd.random() < 0.5
        if global_ptr:
            out.append("struct S *gp = &po;")
        out.append("struct S ao;")
        out.append("unsigned r[RESULTS];")
        # Initialised, the trace goes with the other initialised data: the static model's
        # uninitialised data (with the functions' locals) must fit below the short direct
        # area or in it, and with the trace and many results it did not (the linker's E3206).
        out.append("unsigned trace[TRACE] = {0};")
        out.append("unsigned ck;")
        out.append("unsigned char nt;")
        out.append(f"void note(unsigned *w)\n{{\n    unsigned char j;\n"
                   f"    for (j = 0; j < {lay.units}; j++) ck = ((ck << 3) | (ck >> 13)) + w[j];\n"
                   f"    trace[nt++] = ck;\n}}")
        order = list(FORMS)
        rnd.shuffle(order)
        index = rnd.randrange(ELEMENTS)
        calls = []
        for form in order:
            if form == "glob":
                body = self.steps("g.", g, "&g", count)
                out.append("void f_glob(void)\n{\n" + "\n".join(body) + "\n}")
                calls.append("f_glob();")
            elif form == "auto":
                a = [self.rand_field_value(j) for j in range(nf)]
                # The copy of the zeroed global gives the bits between the fields a value.
                head = ["    struct S a;", "    a = ao;"]
                head += [f"    a.{lay.names[j]} = {self.number(a[j])};" for j in range(nf)]
                body = self.steps("a.", a, "&a", count)
                tail = ["    ao = a;"]
                objects["ao"] = a
                out.append("void f_auto(void)\n{\n" + "\n".join(head + body + tail) + "\n}")
                calls.append("f_auto();")
            elif form == "ptr":
                if global_ptr:
                    body = self.steps("gp->", po, "gp", count)
                    out.append("void f_ptr(void)\n{\n" + "\n".join(body) + "\n}")
                    calls.append("f_ptr();")
                else:
                    body = self.steps("p->", po, "p", count)
                    out.append("void f_ptr(struct S *p)\n{\n" + "\n".join(body) + "\n}")
                    calls.append("f_ptr(&po);")
                objects["po"] = po
            elif form == "elem":
                body = self.steps("t[i].", t[index], "&t[i]", count)
                out.append("void f_elem(int i)\n{\n" + "\n".join(body) + "\n}")
                calls.append(f"f_elem({index});")
            else:
                head = ["    struct S *q;", "    q = &ro;"]
                body = self.steps("q->", ro, "q", count)
                out.append("void f_reg(void)\n{\n" + "\n".join(head + body) + "\n}")
                calls.append("f_reg();")
                objects["ro"] = ro
        out.append("void main(void)\n{\n" + "\n".join("    " + c for c in calls) + "\n}")
        text = "\n".join(out) + "\n"
        text = text.replace("RESULTS", str(max(1, len(self.results))))
        text = text.replace("TRACE", str(len(self.trace)))
        expects = [f"/* expect r: unsigned[{max(1, len(self.results))}] = "
                   + ", ".join(str(v) for v in self.results or [0]) + " */",
                   f"/* expect trace: unsigned[{len(self.trace)}] = "
                   + ", ".join(str(v) for v in self.trace) + " */",
                   f"/* expect t: unsigned[{ELEMENTS * lay.units}] = "
                   + ", ".join(str(w) for e in t for w in lay.words(e)) + " */"]
        for name in ("g", "po", "ro", "ao"):
            expects.append(f"/* expect {name}: unsigned[{lay.units}] = "
                           + ", ".join(str(w) for w in lay.words(objects[name])) + " */")
        return text + "\n".join(expects) + "\n"


def program(seed):
    return Program(seed).text()


def main():
    return run_main("randfields", __doc__, lambda a: program, lambda a: "fields_",
                    lambda a: settings_of)


if __name__ == "__main__":
    sys.exit(main())
