#!/usr/bin/env python3
"""Random programs of longs stored through indexed addresses, run through crun.py.

    randindexed.py --bin BIN [--lib LIB] [--seeds 1-8] [--settings S] [--work DIR] [--keep]

Each seed gives one function of statements over unsigned long objects reached through an
index: a member of an element of an 8-byte structure array (also through a pointer to it),
a member of a 6-byte structure array, an element of a 3 x 3 array and of a plain array (also
through a pointer). The right sides are library operations (*, /, %, + and - of unsigned
longs, variables, constants and such elements), stored by =, by +=, -=, *= and ^=, or
added to an element for a result. The indexes are computed while the right side's value
waits: parameters, a word multiply, divide or remainder, a call, a long operation or a long
remainder cast to int, constants. Every third seed's function is norec, whose second
parameter lives in _@RTARG6-7 (its indexes make no call there). Unsigned long arithmetic
wraps, divisors are never 0 and no object is changed twice in a statement, so C gives each
value; the generator's own evaluator computes them. The same seed gives the same program.

Exit codes as crun.py's: 0 all held, 1 a result differed or a step failed (the program is
kept and named), 2 a bad command line.
"""
import random
import sys

from randprog import run_main

SETTINGS = "a12,a12+nq,d16,b48,a12+asm,a12+qr,d16+qx3,a12+qw2"
MASK = 0xFFFFFFFF
I, J = 1, 2  # the function's parameters


def program(seed):
    rnd = random.Random(seed)
    norec = seed % 3 == 0
    scal = {"k": rnd.randint(1, 200000), "l2": rnd.randint(1, 40), "lk": rnd.randint(1, 90000),
            "ll": rnd.randint(2, 30)}
    mem = {"m": [[0] * 3 for _ in range(3)], "nodes": [0] * 3, "a6": [0] * 3, "la": [0] * 3}
    results = {}
    indexes = [
        ("i", lambda: I), ("j", lambda: J), ("(i * j) % 3", lambda: I * J % 3),
        ("(i + j) % 3", lambda: (I + J) % 3), ("j / i", lambda: J // I), ("j % 2", lambda: J % 2),
        ("(int)(lk * ll % 3)", lambda: (scal["lk"] * scal["ll"] & MASK) % 3),
        ("(int)(k / l2 % 3)", lambda: scal["k"] // scal["l2"] % 3),
        ("(int)(k % 3)", lambda: scal["k"] % 3), ("0", lambda: 0), ("2", lambda: 2)]
    if not norec:
        indexes += [("g(i)", lambda: I), ("g(j) - i", lambda: J - I)]

    def place():
        """An indexed object: its text and a function giving its key in `mem`."""
        kind = rnd.choice(["m", "nodes", "np", "a6", "la", "lp"])
        a = rnd.choice(indexes)
        if kind == "m":
            b = rnd.choice(indexes)
            return f"m[{a[0]}][{b[0]}]", lambda: ("m", a[1](), b[1]())
        text = {"nodes": f"nodes[{a[0]}].value", "np": f"np[{a[0]}].value",
                "a6": f"a6[{a[0]}].v", "la": f"la[{a[0]}]", "lp": f"lp[{a[0]}]"}[kind]
        base = {"np": "nodes", "lp": "la"}.get(kind, kind)
        return text, lambda: (base, a[1]())

    def get(key):
        return mem["m"][key[1]][key[2]] if key[0] == "m" else mem[key[0]][key[1]]

    def put(key, v):
        if key[0] == "m":
            mem["m"][key[1]][key[2]] = v & MASK
        else:
            mem[key[0]][key[1]] = v & MASK

    def operand():
        c = rnd.random()
        if c < 0.15:
            v = rnd.randint(1, 5000)
            return f"{v}UL", lambda: v
        if c < 0.4:
            text, key = place()
            return text, lambda: get(key())
        name = rnd.choice(list(scal))
        return name, lambda: scal[name]

    def right():
        a, b = operand(), operand()
        op = rnd.choice(["*", "/", "%", "+", "-", "*"])
        if op in "/%":
            name = rnd.choice(["l2", "ll"])
            b = (name, lambda: scal[name])
        f = {"*": lambda x, y: x * y, "/": lambda x, y: x // y, "%": lambda x, y: x % y,
             "+": lambda x, y: x + y, "-": lambda x, y: x - y}[op]
        return f"({a[0]} {op} {b[0]})", lambda: f(a[1](), b[1]()) & MASK

    body = []
    for _ in range(rnd.randint(12, 24)):
        form = rnd.random()
        (dtext, dkey), (rtext, rval) = place(), right()
        if form < 0.45:
            body.append(f"    {dtext} = {rtext};")
            put(dkey(), rval())
        elif form < 0.75:
            op = rnd.choice(["+=", "-=", "*=", "^="])
            body.append(f"    {dtext} {op} {rtext};")
            v, key = rval(), dkey()
            old = get(key)
            put(key, {"+=": old + v, "-=": old - v, "*=": old * v, "^=": old ^ v}[op])
        else:
            name = f"r{len(results)}"
            body.append(f"    {name} = {rtext} + {dtext};")
            results[name] = (rval() + get(dkey())) & MASK
    lines = [
        f"/* randindexed seed {seed} */",
        "struct node { struct node *next; unsigned long value; unsigned char tag;"
        " unsigned char pad; };",
        "struct node nodes[3];", "struct node *np = nodes;",
        "struct s6 { int a; unsigned long v; };", "struct s6 a6[3];",
        "unsigned long m[3][3];", "unsigned long la[3];", "unsigned long *lp = la;",
        "unsigned long " + ", ".join(f"{n} = {v}UL" for n, v in scal.items()) + ";",
        f"int i1 = {I}, j1 = {J};"]
    if results:
        lines.append("unsigned long " + ", ".join(results) + ";")
    if not norec:
        lines.append("int g(int x) { return x; }")
    lines.append(("norec " if norec else "") + "void work(int i, int j) {")
    lines += body
    lines += ["}", "void main(void) { work(i1, j1); }"]
    lines.append("/* expect m: unsigned long[3][3] = {"
                 + ",".join("{" + ",".join(map(str, row)) + "}" for row in mem["m"]) + "} */")
    lines.append("/* expect nodes: {int,unsigned long,char,char}[3] = {"
                 + ",".join("{0,%d}" % v for v in mem["nodes"]) + "} */")
    lines.append("/* expect a6: {int,unsigned long}[3] = {"
                 + ",".join("{0,%d}" % v for v in mem["a6"]) + "} */")
    lines.append("/* expect la: unsigned long[3] = {" + ",".join(map(str, mem["la"])) + "} */")
    for name, v in results.items():
        lines.append(f"/* expect {name}: unsigned long = {v} */")
    return "\n".join(lines) + "\n"


def main():
    return run_main("randindexed", __doc__, lambda a: program, lambda a: "indexed_",
                    lambda a: SETTINGS)


if __name__ == "__main__":
    sys.exit(main())
