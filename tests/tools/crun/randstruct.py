#!/usr/bin/env python3
"""Random programs of structure-valued expressions and pointers to arrays, in both models.

    randstruct.py --bin BIN [--lib LIB] [--seeds 1-8] [--settings S] [--work DIR] [--keep]

Each seed gives one C program over one structure type with scalar and array members
(`struct S { int v[3]; unsigned u; char tag; unsigned char b[3]; }`) and a two-dimensional
int array: structures in globals, in a global array reached also through a pointer that a
static initialiser sets, in automatic arrays of structures (main's and the function's, the
latter initialised), through a pointer parameter to main's array and, in the normal model,
in a structure parameter. Statements assign structures from structure-valued expressions
(an object, `?:` of two of them, the comma, and in the normal model a returned structure),
chain assignments, read a member of an assignment's value, store into members and array
members indexed by constants and by variables, pass structures (by value in the normal
model, by address in both), and read the two-dimensional array through pointers to its
rows: a static initialiser's `gm + 1`, an automatic moved by statements, a parameter, a
function's result, each indexed, offset and compared. The values come from randprog's
evaluator; every result, every structure, the array and the function's locals (copied into
globals at its end) are checked.

The static model takes no structure parameters or results: a seed gives two programs, the
full one for the normal model (a12+nc and one more setting the seed chooses) and the same
seed's program without those for the static model (a12+sm+nc, one more static-model
setting the seed chooses, and a12+nc so both models run it). Nothing C leaves undefined is
written: an object a statement assigns is read in it only to compute the stored value, a
row pointer stays inside its array, and conversions to a signed type keep the low bits, as
the target does.

Exit codes as crun.py's: 0 all held, 1 a result differed or a step failed (the program is
kept and named), 2 a bad command line.
"""
import copy
import random
import sys

from randprog import TYPES, Gen, Undefined, const_text, run_main, value_of, wrap

KINDS = ["c", "uc", "i", "u"]
# member: (kind, elements or 0 for a scalar)
# The order of the declaration, which needs no padding byte (an int after a char would take
# one, and an odd size a last one).
MEMBERS = [("v", "i", 3), ("u", "u", 0), ("tag", "c", 0), ("b", "uc", 3)]
ROWS, COLS = 3, 4
NORMAL_EXTRA = ["a12+nc+nq", "d16+nc", "a12+asm+nc", "b48+nc", "a12+ncnj", "a12+nc+cn",
                "a12+route+nc", "a12+ncnl"]
STATIC_EXTRA = ["a12+sm+nc+nq", "a12+sm+route+nc", "d16+sm+nc", "a12+sm16+nc", "b48+sm+nc",
                "a12+sm+ncnj", "a12+sm+nc+cn", "a12+sm+nc+asm"]
STRUCT_TYPE = "{int[3], unsigned, char, unsigned char[3]}"


class StructGen(Gen):
    """randprog's expressions over leaves drawn from structures and rows; conversions keep
    the low bits, as the target's do."""

    def convert(self, v, t):
        return wrap(v, t)


def new_struct(rnd):
    s = {}
    for m, k, n in MEMBERS:
        s[m] = [value_of(rnd, k) for _ in range(n)] if n else value_of(rnd, k)
    return s


def struct_init(s):
    parts = []
    for m, k, n in MEMBERS:
        if n:
            parts.append("{" + ", ".join(const_text(v, k) for v in s[m]) + "}")
        else:
            parts.append(const_text(s[m], k))
    return "{" + ", ".join(parts) + "}"


def struct_expect(s):
    parts = []
    for m, _, n in MEMBERS:
        parts.append("{" + ", ".join(str(v) for v in s[m]) + "}" if n else str(s[m]))
    return "{" + ", ".join(parts) + "}"


def usum(s):
    """The value of the program's usum(): unsigned arithmetic over every member."""
    t = s["u"]
    t = (t + s["tag"]) % 65536
    t = (t + s["v"][0]) % 65536
    t = (t - s["v"][1]) % 65536
    t = (t + (s["v"][2] % 65536) * 3) % 65536
    t ^= s["b"][0]
    t = (t + (s["b"][1] << 4)) % 65536
    return t


class Program:
    def __init__(self, seed, static):
        self.rnd = random.Random(seed)
        self.static = static
        r = self.rnd
        self.state = {("ga",): new_struct(r), ("gb",): new_struct(r)}
        for i in range(3):
            self.state[("gs", i)] = new_struct(r)
        self.gm = [[value_of(r, "i") for _ in range(COLS)] for _ in range(ROWS)]
        self.gm0 = copy.deepcopy(self.gm)
        self.init = copy.deepcopy(self.state)
        self.results = []  # (name, kind, value)
        self.lines = []
        self.scope = None
        self.rows = {}  # row pointer variable: row it points to
        self.count = 0

    # --- texts of indexes, objects and rows in the current scope -------------------------

    def index(self, n):
        """A text whose value is n: the constant, an index variable, or one plus a constant."""
        r = self.rnd
        ivars = self.scope["ivars"]
        pick = r.random()
        if pick < 0.35 or not ivars:
            return str(n)
        name = r.choice(sorted(ivars))
        d = n - ivars[name]
        if d == 0:
            return name
        return f"({name} + {d})" if d > 0 else f"({name} - {-d})"

    def objects(self):
        return [k for k in self.state if k[0] in self.scope["objects"]]

    def lvalue(self, key):
        """(text, through) for an object: `through` when the text is a pointer to it."""
        r = self.rnd
        name = key[0]
        if name == "gs":
            i = key[1]
            forms = [(f"gs[{self.index(i)}]", False), (f"gq[{self.index(i - 1)}]" if i >= 1
                     else "gq[-1]", False), ("gq" if i == 1 else "(gq - 1)" if i == 0 else f"(gq + {i - 1})", True)]
            return r.choice(forms)
        if name in ("la", "ca"):
            i = key[1]
            if name == "la" and self.scope["name"] == "calc":
                forms = [(f"pa[{self.index(i)}]", False), ("pa" if i == 0 else "(pa + 1)", True)]
                return r.choice(forms)
            return f"{name}[{self.index(i)}]", False
        return name, False

    def obj_text(self, key):
        t, through = self.lvalue(key)
        return f"(*{t})" if through else t

    def member(self, key):
        """(text, kind, value) of a member of an object, array members indexed."""
        m, k, n = self.rnd.choice(MEMBERS)
        t, through = self.lvalue(key)
        sel = f"{t}->{m}" if through else f"{t}.{m}"
        v = self.state[key][m]
        if n:
            i = self.rnd.randrange(n)
            return f"{sel}[{self.index(i)}]", k, v[i]
        return sel, k, v

    def row(self):
        """(text, row) of a pointer to a row of gm."""
        r = self.rnd
        forms = [("gp", 1), ("gp2", 2), ("gm", 0)]
        forms += [(name, row) for name, row in self.rows.items() if name in self.scope["rows"]]
        n = r.randrange(ROWS)
        forms += [(f"(gm + {self.index(n)})", n), (f"(&gm[{self.index(n)}])", n),
                  (f"rowp({self.index(n)})", n)]
        text, row = r.choice(forms)
        if r.random() < 0.3:
            d = r.randrange(ROWS) - row
            if d != 0:
                text = f"({text} + {d})" if d > 0 else f"({text} - {-d})"
                row += d
        return text, row

    def row_read(self):
        r = self.rnd
        text, row = self.row()
        a = r.randrange(ROWS) - row
        b = r.randrange(COLS)
        v = self.gm[row + a][b]
        pick = r.random()
        if pick < 0.4:
            return f"{text}[{a}][{self.index(b)}]", "i", v
        if pick < 0.6 and a == 0:
            return f"(*{text})[{self.index(b)}]", "i", v
        if pick < 0.8:
            return f"*(*({text} + {a}) + {b})", "i", v
        t2, row2 = self.row()
        if r.random() < 0.5:
            return f"({text} == {t2})", "i", int(row == row2)
        return f"({text} - {t2})", "i", row - row2

    # --- structure-valued expressions -----------------------------------------------------

    def int_expr(self, depth=2):
        leaves = [self.leaf() for _ in range(4)]
        return StructGen(self.rnd, leaves, KINDS).expr(depth)

    def sexpr(self, depth):
        """(text, value) of a structure-valued expression without side effects."""
        r = self.rnd
        k = r.random()
        if depth <= 0 or k < 0.4:
            key = r.choice(self.objects())
            return self.obj_text(key), self.state[key]
        if k < 0.7:
            c, _, vc = self.int_expr(1)
            a, va = self.sexpr(depth - 1)
            b, vb = self.sexpr(depth - 1)
            return f"({c} ? {a} : {b})", va if vc else vb
        if k < 0.8:
            c, _, _ = self.int_expr(1)
            a, va = self.sexpr(depth - 1)
            return f"({c}, {a})", va
        if self.static:
            key = r.choice(self.objects())
            return self.obj_text(key), self.state[key]
        if k < 0.9:
            # mk(x, n): gs[n] with v[0] = x.
            x, tx, vx = self.int_expr(1)
            n = r.randrange(3)
            v = copy.deepcopy(self.state[("gs", n)])
            v["v"][0] = wrap(vx, "i")
            return f"mk({x}, {self.index(n)})", v
        n = r.randrange(2)
        return f"pick({self.index(n)})", self.state[("ga",) if n else ("gb",)]

    def leaf(self):
        """(text, kind, value) of an int-class leaf: a member of an object or of a structure
        value, a row element or comparison, an index variable."""
        r = self.rnd
        k = r.random()
        if k < 0.4:
            return self.member(r.choice(self.objects()))
        if k < 0.6:
            m, kind, n = r.choice([x for x in MEMBERS if not x[2]])
            t, v = self.sexpr(2)
            return f"{t}.{m}", kind, v[m]
        if k < 0.85:
            return self.row_read()
        if k < 0.92:
            key = r.choice(self.objects())
            t, through = self.lvalue(key)
            if not self.static and r.random() < 0.5:
                t2, v = self.sexpr(2)
                return f"usum({t2})", "u", usum(v)
            return f"usum_p({t if through else '&' + t})", "u", usum(self.state[key])
        ivars = self.scope["ivars"]
        name = r.choice(sorted(ivars))
        return name, "i", ivars[name]

    # --- statements --------------------------------------------------------------------------

    def result(self, kind, value):
        name = f"r{self.count}"
        self.count += 1
        self.results.append((name, kind, wrap(value, kind)))
        return name

    def statement(self):
        r = self.rnd
        k = r.random()
        if k < 0.3:
            t, _, v = self.int_expr(3)
            rk = r.choice(KINDS)
            return f"{self.result(rk, v)} = {t};", None
        if k < 0.45:
            key = r.choice(self.objects())
            t, v = self.sexpr(3)
            return f"{self.obj_text(key)} = {t};", [(key, v)]
        if k < 0.55:
            k1, k2 = r.sample(sorted(self.objects()), 2)
            t, v = self.sexpr(2)
            return f"{self.obj_text(k1)} = {self.obj_text(k2)} = {t};", [(k2, v), (k1, v)]
        if k < 0.65:
            key = r.choice(self.objects())
            t, v = self.sexpr(2)
            m, kind, _ = r.choice([x for x in MEMBERS if not x[2]])
            return f"{self.result(kind, v[m])} = ({self.obj_text(key)} = {t}).{m};", [(key, v)]
        if k < 0.85:
            # A member or array member stored.
            key = r.choice(self.objects())
            m, kind, n = r.choice(MEMBERS)
            t, through = self.lvalue(key)
            sel = f"{t}->{m}" if through else f"{t}.{m}"
            e, _, ve = self.int_expr(2)
            v = copy.deepcopy(self.state[key])
            if n:
                i = r.randrange(n)
                sel += f"[{self.index(i)}]"
                v[m][i] = wrap(ve, kind)
            else:
                v[m] = wrap(ve, kind)
            return f"{sel} = {e};", [(key, v)]
        if k < 0.92 and self.scope["rows"]:
            name = r.choice(self.scope["rows"])
            text, row = self.row()
            return f"{name} = {text};", [(("row", name), row)]
        # An element of gm stored through a row pointer.
        text, row = self.row()
        a = r.randrange(ROWS) - row
        b = r.randrange(COLS)
        e, _, ve = self.int_expr(2)
        return f"{text}[{a}][{self.index(b)}] = {e};", [(("gm", row + a, b), wrap(ve, "i"))]

    def apply(self, effects):
        for key, v in effects or []:
            if key[0] == "row":
                self.rows[key[1]] = v
            elif key[0] == "gm":
                self.gm[key[1]][key[2]] = v
            else:
                self.state[key] = copy.deepcopy(v)

    def statements(self, n, indent="    "):
        out = []
        made = tries = 0
        while made < n and tries < n * 50:
            tries += 1
            mark = (len(self.results), self.count)
            try:
                text, effects = self.statement()
            except Undefined:
                del self.results[mark[0]:]
                self.count = mark[1]
                continue
            self.apply(effects)
            out.append(indent + text)
            made += 1
        return out

    # --- the program -------------------------------------------------------------------------

    def build(self, seed):
        r = self.rnd
        L = [f"/* Random structure-valued expressions and row pointers, seed {seed}"
             f"{' (static model)' if self.static else ''}. */",
             "struct S { int v[3]; unsigned u; char tag; unsigned char b[3]; };"]
        for name in ("ga", "gb"):
            L.append(f"struct S {name} = {struct_init(self.init[(name,)])};")
        L.append("struct S gs[3] = {" + ", ".join(struct_init(self.init[("gs", i)])
                                                   for i in range(3)) + "};")
        L.append("struct S *gq = &gs[1];")
        L.append("int gm[3][4] = {" + ", ".join(
            "{" + ", ".join(const_text(v, "i") for v in row) + "}" for row in self.gm0) + "};")
        L.append("int (*gp)[4] = gm + 1;")
        L.append("int (*gp2)[4] = &gm[2];")
        # The static model's data are few bytes: no copy of a structure parameter there.
        copies = "struct S xa[2], xb, ya[2], yb" + ("" if self.static else ", yp") + ";"
        L.append(copies)
        L.append("unsigned usum_p(const struct S *s) { unsigned t = s->u; t += s->tag; "
                 "t += s->v[0]; t -= s->v[1]; t += s->v[2] * 3u; t ^= s->b[0]; "
                 "t += s->b[1] << 4; return t; }")
        L.append("int (*rowp(int n))[4] { return gm + n; }")
        if not self.static:
            L.append("unsigned usum(struct S s) { return usum_p(&s); }")
            L.append("struct S mk(int x, int n) { struct S t; t = gs[n]; t.v[0] = x; "
                     "return t; }")
            L.append("struct S pick(int n) { return n ? ga : gb; }")
        body = []
        # main's part before the call.
        ivars = {"ia": r.randrange(3), "ib": r.randrange(3)}
        la = [new_struct(r), new_struct(r)]
        self.state[("la", 0)], self.state[("la", 1)] = la
        self.state[("lb",)] = copy.deepcopy(self.state[("ga",)])
        self.rows["lp"] = ivars["ia"]
        self.scope = {"name": "main", "ivars": ivars, "rows": ["lp"],
                      "objects": {"ga", "gb", "gs", "la", "lb"}}
        main_head = [f"    struct S la[2] = {{{struct_init(la[0])}, {struct_init(la[1])}}};",
                     "    struct S lb;",
                     f"    int ia = {ivars['ia']}, ib = {ivars['ib']};",
                     "    int (*lp)[4] = gm + ia;",
                     "    unsigned f;",
                     "    lb = ga;"]
        before = self.statements(6)
        # The call: calc(ps, pa, pr, k) in the normal model, calc(pa, pr, k) in the static.
        k = r.randrange(2)
        prow = r.randrange(ROWS)
        ps_key = r.choice(self.objects())
        ps_text = self.obj_text(ps_key)
        ps_value = copy.deepcopy(self.state[ps_key])
        saved_scope, saved_rows = self.scope, dict(self.rows)
        ca = [new_struct(r), copy.deepcopy(self.state[("la", 1)])]
        self.state[("ca", 0)], self.state[("ca", 1)] = ca[0], ca[1]
        self.state[("cb",)] = copy.deepcopy(self.state[("la", 0)])
        objects = {"ga", "gb", "gs", "la", "ca", "cb"}
        if not self.static:
            self.state[("ps",)] = ps_value
            objects.add("ps")
        self.rows["pr"] = prow
        cj = r.randrange(3)
        self.scope = {"name": "calc", "ivars": {"k": k, "j": cj}, "rows": ["pr"],
                      "objects": objects}
        calc_body = self.statements(8)
        ret_t, ret_v = "0u", 0
        for _ in range(50):
            try:
                ret_t, _, ret_v = self.int_expr(2)
                break
            except Undefined:
                pass
        params = "struct S *pa, int (*pr)[4], int k"
        if not self.static:
            params = "struct S ps, " + params
        L.append(f"unsigned calc({params}) {{")
        L.append(f"    struct S ca[2] = {{{struct_init(ca[0])}, {{0}}}};")
        L.append("    struct S cb = *pa;")
        L.append(f"    int j = {cj};")
        L.append("    ca[1] = pa[1];")
        L += calc_body
        L.append("    ya[0] = ca[0];")
        L.append("    ya[1] = ca[1];")
        L.append("    yb = cb;")
        if not self.static:
            L.append("    yp = ps;")
        L.append(f"    return {ret_t};")
        L.append("}")
        ya = [copy.deepcopy(self.state[("ca", 0)]), copy.deepcopy(self.state[("ca", 1)])]
        yb = copy.deepcopy(self.state[("cb",)])
        yp = copy.deepcopy(self.state.get(("ps",), {}))
        for key in [("ca", 0), ("ca", 1), ("cb",), ("ps",)]:
            self.state.pop(key, None)
        self.scope, self.rows = saved_scope, saved_rows
        f_value = wrap(ret_v, "u")
        pr_text = r.choice([f"gm + {prow}", f"&gm[{prow}]", f"rowp({prow})"])
        args = f"la, {pr_text}, {k}"
        if not self.static:
            args = f"{ps_text}, " + args
        after = self.statements(6)
        L.append("unsigned rf;")
        L.append("void main(void) {")
        L += main_head
        L += before
        L.append(f"    f = calc({args});")
        L.append("    rf = f;")
        L += after
        L.append("    xa[0] = la[0];")
        L.append("    xa[1] = la[1];")
        L.append("    xb = lb;")
        L.append("}")
        decl = [f"{TYPES[kind][0]} {name};" for name, kind, _ in self.results]
        head_end = L.index(copies) + 1
        L[head_end:head_end] = decl
        L.append("")
        for name, kind, v in self.results:
            L.append(f"/* expect {name}: {TYPES[kind][0]} = {v} */")
        L.append(f"/* expect rf: unsigned = {f_value} */")
        for name in ("ga", "gb"):
            L.append(f"/* expect {name}: {STRUCT_TYPE} = {struct_expect(self.state[(name,)])} */")
        L.append(f"/* expect gs: {STRUCT_TYPE}[3] = {{" +
                 ", ".join(struct_expect(self.state[("gs", i)]) for i in range(3)) + "} */")
        L.append(f"/* expect xa: {STRUCT_TYPE}[2] = {{" +
                 ", ".join(struct_expect(self.state[("la", i)]) for i in range(2)) + "} */")
        L.append(f"/* expect xb: {STRUCT_TYPE} = {struct_expect(self.state[('lb',)])} */")
        L.append(f"/* expect ya: {STRUCT_TYPE}[2] = {{" +
                 ", ".join(struct_expect(v) for v in ya) + "} */")
        L.append(f"/* expect yb: {STRUCT_TYPE} = {struct_expect(yb)} */")
        if not self.static:
            L.append(f"/* expect yp: {STRUCT_TYPE} = {struct_expect(yp)} */")
        L.append("/* expect gm: int[3][4] = {" + ", ".join(
            "{" + ", ".join(str(v) for v in row) + "}" for row in self.gm) + "} */")
        return "\n".join(L) + "\n"


def program(seed, static=False):
    return Program(seed, static).build(seed)


def parts(a):
    def normal(seed):
        return f"a12+nc,{NORMAL_EXTRA[seed % len(NORMAL_EXTRA)]}"

    def static(seed):
        return f"a12+sm+nc,{STATIC_EXTRA[seed % len(STATIC_EXTRA)]},a12+nc"

    if a.settings:
        chosen = a.settings.split(",")
        is_sm = [s for s in chosen if any(w.startswith("sm") for w in s.split("+"))]
        n = ",".join(s for s in chosen if s not in is_sm)
        s = ",".join(is_sm)
    else:
        n, s = normal, static
    out = []
    if n:
        out.append((lambda seed: program(seed), "struct", n))
    if s:
        out.append((lambda seed: program(seed, True), "struct_sm", s))
    return out


def main():
    return run_main("randstruct", __doc__, None, None, None, parts=parts)


if __name__ == "__main__":
    sys.exit(main())
