#!/usr/bin/env python3
"""Runs a C program through the real tool chain and checks its results on the simulator.

    crun.py [--bin DIR] [--lib DIR] [--settings S[,S...]] [--keep DIR] [-v] PROGRAM.c...

Each program is compiled with ccq3v0, linked after the start-up module with the run-time
libraries of its model, converted with ocq3v0 and run on q3vsim; the results are global
variables whose expected values the program states in comment lines:

    /* expect counter: int = 0x1234 */
    /* expect name: char[10] = "abc" */
    /* expect table: unsigned[3] = 1, 2, -1 */
    /* expect p: int * = &counter */

The value is what C gives (integers as C constants or +-*/%<<>>&|^~ of them, character and
string constants, floats, &name of a global); the tool turns it into the target's bytes.
See README.md beside this file for the whole format and the settings.

Exit codes: 0 every setting ran and every result held; 1 a step failed or a result differed;
2 the command line or a program's directives are wrong.
"""
import argparse
import ast
import itertools
import os
import re
import resource
import shutil
import signal
import struct
import subprocess
import sys
import tempfile

PROG = "crun"

# Chips of the sample devices by multiply/divide mode (the device file's instruction-set
# selector): 0 with MULU/DIVUW, 1 without them (library calls), 2 the banked chip.
CHIPS = {"a12": "q3v0a12", "d16": "q3v0d16", "b48": "q3v0b48", "c32": "q3v0c32"}

# Setting words other than chips: compiler options, the model and the route. The letters of
# -q and -z are gathered into one option each, since the compiler keeps only the last -q and
# the last -z: "q" edits the default -q letters (drop: letters taken away; put: a letter with
# its level, replacing the same letter's), "qset" replaces them, "z" puts -z letters.
DEFAULT_Q = "cjlvw"
WORDS = {
    "nq": {"options": ["-nq"]},  # no optimisation: peephole rules off, no jump optimiser
    "nj": {"q": {"drop": "j"}},  # the default letters without the jump optimiser
    "qj": {"qset": "j"},  # -qj: the jump optimiser alone (chars promoted, code bit 0x01 kept)
    "sm": {"options": ["-sm"], "static": True},  # static model
    "sm0": {"options": ["-sm0"], "static": True},  # static model, no common area
    "sm4": {"options": ["-sm4"], "static": True},  # static model, 4 common-area bytes
    "sm16": {"options": ["-sm16"], "static": True},  # static model, the whole common area
    "nofix": {"startup": "s0sm.rel"},  # static model: the start-up without the fixed area
    "zm": {"z": {"put": ["m"]}},  # static model: arguments also in the work area
    "zm2": {"z": {"put": ["m2"]}},  # the same, level 2
    "zd1": {"z": {"put": ["d1"]}},  # -zd1: debug information (the static model's save codes)
    "zd2": {"z": {"put": ["d2"]}},  # -zd2: the same, level 2
    "asm": {"route": "asm"},  # assembler source (-a) assembled by raq3v0
    "route": {"route": "both"},  # both routes, whose hex files must be equal
    "qr": {"options": ["-qr"]},  # parameters in the short-direct register area (bit 0x10)
    "ql1": {"qset": "l1"},  # the -QL levels: callt limit and stack release forms
    "ql3": {"q": {"put": ["l3"]}},  # the default letters with library calls (bit 0x80000)
    "ql4": {"qset": "l4"},
    "qx1": {"qset": "x1"},  # -qx1: the letters cjvw (signed compares inline)
    "qx3": {"qset": "x3"},  # -qx3: the letters cjl4vw (library loads, stores and constants)
    "qc": {"qset": "c"},  # -q without l: code bit 0x01 kept (stack moved back at once)
    "nc": {"q": {"drop": "c"}},  # the default letters without c: char operands promoted
    "ncnj": {"q": {"drop": "cj"}},  # the same without the jump optimiser
    "ncnl": {"q": {"drop": "cl"}},  # without c and l: chars promoted, signed compares inline
    "ql2": {"q": {"put": ["l2"]}},  # the default letters with l2 (bit 0x20)
    "qe": {"q": {"put": ["e"]}},  # the default letters and e: [HL+B] operands
    "qh": {"q": {"put": ["h"]}},  # the default letters and h: set1/clr1 through [hl] (0x400)
    "qw2": {"q": {"put": ["w2"]}},  # settings of H checked at level 2 (bit 0x800000)
    "pn": {"env": {"POQ3OPTF": "N"}},  # every peephole rule off (-nq only clears the -q bits)
    "pv": {"env": {"POQ3OPTF": "V"}},  # no prologue or register-variable step
    "pc": {"env": {"POQ3OPTF": "C"}},  # no carry-flag step
    "cn": {"env": {"CGQ3OPTF": "N"}},  # the code generator's local peephole off
    "ng": {"options": ["-ng"]},  # no debug information
    "g1": {"options": ["-g1"]},  # debug information, level 1
    "g2": {"options": ["-g2"]},  # debug information, level 2 (the compiler's default)
    "oldbank": {"env": {"CCQ3V0_OLDBANKSPEC": "1"}},  # the old bank scheme
    # A function-information file per unit (its functions in the common area): the bank
    # scheme's compilation; with -sm too, which it ignores for the normal model (W0058).
    "mf": {"fin": "common"},
    "mfsm": {"fin": "common", "options": ["-sm"]},
    # One function-information file for the program: its modules' functions in bank 1.
    "mfbank": {"fin": "bank"},
}
# The debug levels every program builds at by both routes under --routes.
ROUTE_LEVELS = ("ng", "g1", "g2")
ROUTE_WORDS = ("asm", "route")
# One rule family of the peephole pass off each (POQ3OPTF letters A, P, B, R): the array
# rules, the pointer rules, the branch rules, the register value tracking.
for _letter in "APBR":
    WORDS["p" + _letter.lower()] = {"env": {"POQ3OPTF": _letter}}

# Named sets of settings a program's settings line may use. A set's name joined with words
# (`smoptions+zm`) adds those words to each member, before the member's own, so a member's
# level of the same letter (zm2) still holds. `smoptions`: the static model under each option
# that changes its code and on each chip; the members marked `route` also build through the
# assembler source and must give the object route's hex.
SETS = {
    # The default set in the static model, for the programs both models take.
    "smdefault": ["a12+sm", "a12+sm+nq", "a12+sm+nj", "d16+sm", "b48+sm", "a12+sm+route"],
    "smoptions": ["a12+sm+route", "a12+sm0", "a12+sm4", "a12+sm16", "a12+sm+zm", "a12+sm4+zm2",
                  "a12+sm+zd1+route", "a12+sm4+zd2+route", "a12+sm4+zm+zd1", "a12+sm16+zm2+zd2",
                  "a12+sm+ql1", "a12+sm+ql2", "a12+sm+ql3", "a12+sm+ql4", "a12+sm+qe",
                  "a12+sm+qw2", "a12+sm+qj+route", "a12+sm+cn+route", "d16+sm", "d16+sm4+nq",
                  "b48+sm+route", "b48+sm16+cn"],
}
SIZES = ("sm", "sm0", "sm4", "sm16")


def letters(text):
    """-q or -z letters as (letter, level) pairs in their order."""
    return [(m.group(1), m.group(2)) for m in re.finditer(r"([a-z])(\d?)", text)]


def edit_letters(current, edit):
    drop = set(edit.get("drop", ""))
    out = [(l, d) for l, d in current if l not in drop]
    for item in edit.get("put", []):
        l, d = item[0], item[1:]
        out = [(l, d) if x == l else (x, y) for x, y in out]
        if all(x != l for x, _ in out):
            out.append((l, d))
    return out


# Start-up module and libraries of each model.
MODELS = {
    False: ("s0l.rel", ["cl0.lib", "cl0f.lib"]),
    True: ("s0sml.rel", ["cl0sm.lib"]),
}

DEFAULT_SETTINGS = ["a12", "a12+nq", "a12+nj", "d16", "b48", "a12+asm"]

# Scalar types: size in bytes and kind ('i' integer, 'f' float).
SCALARS = {
    "char": (1, "i"),
    "signed char": (1, "i"),
    "unsigned char": (1, "i"),
    "short": (2, "i"),
    "short int": (2, "i"),
    "signed short": (2, "i"),
    "unsigned short": (2, "i"),
    "unsigned short int": (2, "i"),
    "int": (2, "i"),
    "signed": (2, "i"),
    "signed int": (2, "i"),
    "unsigned": (2, "i"),
    "unsigned int": (2, "i"),
    "long": (4, "i"),
    "long int": (4, "i"),
    "signed long": (4, "i"),
    "unsigned long": (4, "i"),
    "unsigned long int": (4, "i"),
    "float": (4, "f"),
    "double": (4, "f"),
    "long double": (4, "f"),
}
POINTER_SIZE = 2

DIRECTIVE = re.compile(r"^\s*(?://|/\*)\s*(expect|same|crun)\b\s*(.*?)\s*(?:\*/)?\s*$")
# A directive after code on the same line would be skipped without a word: refused instead.
TRAILING_DIRECTIVE = re.compile(r"\S.*?(?://|/\*)\s*(expect|same|crun)\b")


class Bad(Exception):
    """A program's directive that cannot be read (exit 2)."""


class Failed(Exception):
    """A step or a check failed (exit 1)."""


# ---- values ---------------------------------------------------------------------------------


def c_chars(body, where):
    """Bytes of the body of a C character or string constant."""
    out = bytearray()
    i = 0
    simple = {"n": 10, "t": 9, "r": 13, "0": 0, "a": 7, "b": 8, "f": 12, "v": 11, "\\": 92,
              "'": 39, '"': 34, "?": 63}
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(ord(c))
            i += 1
            continue
        i += 1
        if i >= len(body):
            raise Bad(f"{where}: backslash at the end of a constant")
        c = body[i]
        if c == "x":
            m = re.match(r"[0-9A-Fa-f]+", body[i + 1:])
            if not m:
                raise Bad(f"{where}: \\x without digits")
            out.append(int(m.group(0), 16) & 0xFF)
            i += 1 + len(m.group(0))
        elif c in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i:])
            out.append(int(m.group(0), 8) & 0xFF)
            i += len(m.group(0))
        elif c in simple:
            out.append(simple[c])
            i += 1
        else:
            raise Bad(f"{where}: unknown escape \\{c}")
    return bytes(out)


TOKEN = re.compile(r"""\s*(?:
    (?P<float>(?:\d+\.\d*|\.\d+)(?:[eE][-+]?\d+)?[fFlL]?|\d+[eE][-+]?\d+[fFlL]?)
  | (?P<hex>0[xX][0-9A-Fa-f]+)[uUlL]*
  | (?P<int>\d+)[uUlL]*
  | '(?P<char>(?:[^'\\]|\\.)+)'
  | &(?P<addr>[A-Za-z_]\w*)
  | (?P<op><<|>>|[-+*/%&|^~()])
  )""", re.X)


def c_expression(text, symbols, where):
    """Python text of a C constant expression: literals become plain numbers, &name the
    variable's address from the map."""
    out = []
    pos = 0
    text = text.strip()
    while pos < len(text):
        m = TOKEN.match(text, pos)
        if not m or m.end() == pos:
            raise Bad(f"{where}: cannot read '{text[pos:].strip()}'")
        pos = m.end()
        if m.group("float"):
            out.append(repr(float(m.group("float").rstrip("fFlL"))))
        elif m.group("hex"):
            out.append(str(int(m.group("hex"), 16)))
        elif m.group("int"):
            digits = m.group("int")
            out.append(str(int(digits, 8) if len(digits) > 1 and digits[0] == "0" else int(digits)))
        elif m.group("char"):
            b = c_chars(m.group("char"), where)
            if len(b) != 1:
                raise Bad(f"{where}: character constant of {len(b)} characters")
            out.append(str(b[0] - 256 if b[0] >= 128 else b[0]))  # plain char is signed
        elif m.group("addr"):
            out.append(str(symbol_address(symbols, m.group("addr"), where)[0]))
        else:
            out.append(m.group("op"))
    return " ".join(out)


def evaluate(text, symbols, where):
    """A C constant expression: integer division truncates toward zero and the remainder
    takes the dividend's sign, as C defines them."""
    src = c_expression(text, symbols, where)
    try:
        tree = ast.parse(src.replace("/", "//").replace("////", "//"), mode="eval")
    except SyntaxError:
        raise Bad(f"{where}: cannot read '{text}'")

    def ev(n):
        if isinstance(n, ast.Expression):
            return ev(n.body)
        if isinstance(n, ast.Constant) and isinstance(n.value, (int, float)):
            return n.value
        if isinstance(n, ast.UnaryOp):
            v = ev(n.operand)
            if isinstance(n.op, ast.USub):
                return -v
            if isinstance(n.op, ast.UAdd):
                return v
            if isinstance(n.op, ast.Invert) and isinstance(v, int):
                return ~v
        if isinstance(n, ast.BinOp):
            a, b = ev(n.left), ev(n.right)
            both = isinstance(a, int) and isinstance(b, int)
            if isinstance(n.op, ast.Add):
                return a + b
            if isinstance(n.op, ast.Sub):
                return a - b
            if isinstance(n.op, ast.Mult):
                return a * b
            if isinstance(n.op, ast.FloorDiv):
                if b == 0:
                    raise Bad(f"{where}: division by zero")
                if not both:
                    return a / b
                q = abs(a) // abs(b)
                return q if (a < 0) == (b < 0) else -q
            if isinstance(n.op, ast.Mod) and both:
                if b == 0:
                    raise Bad(f"{where}: division by zero")
                r = abs(a) % abs(b)
                return -r if a < 0 else r
            if both and isinstance(n.op, ast.LShift):
                return a << b
            if both and isinstance(n.op, ast.RShift):
                return a >> b
            if both and isinstance(n.op, ast.BitAnd):
                return a & b
            if both and isinstance(n.op, ast.BitOr):
                return a | b
            if both and isinstance(n.op, ast.BitXor):
                return a ^ b
        raise Bad(f"{where}: cannot evaluate '{text}'")

    return ev(tree)


# ---- types ----------------------------------------------------------------------------------


def split_top(text, sep=","):
    """Splits at separators outside quotes, parentheses and braces."""
    parts, depth, cur, quote, i = [], 0, "", None, 0
    while i < len(text):
        c = text[i]
        if quote:
            cur += c
            if c == "\\" and i + 1 < len(text):
                cur += text[i + 1]
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
            cur += c
        elif c in "({[":
            depth += 1
            cur += c
        elif c in ")}]":
            depth -= 1
            cur += c
        elif c == sep and depth == 0:
            parts.append(cur)
            cur = ""
        else:
            cur += c
        i += 1
    parts.append(cur)
    return [p.strip() for p in parts]


def parse_type(text, where):
    """A type as a tree: ('scalar', size, kind), ('ptr',), ('bit',), ('array', n, elem) or
    ('struct', [members])."""
    t = " ".join(text.replace("*", " * ").split())
    t = re.sub(r"\b(const|volatile)\b", "", t)
    t = " ".join(t.split())
    dims = []
    m = re.match(r"^(.*?)((?:\s*\[\s*\d+\s*\])+)$", t)
    if m:
        t = m.group(1).strip()
        dims = [int(d) for d in re.findall(r"\d+", m.group(2))]
    if t.startswith("{") and t.endswith("}"):
        base = ("struct", [parse_type(x, where) for x in split_top(t[1:-1])])
    elif t.endswith("*"):
        base = ("ptr",)
    elif t in ("bit", "boolean"):
        if dims:
            raise Bad(f"{where}: arrays of bits are not supported")
        base = ("bit",)
    elif t in SCALARS:
        size, kind = SCALARS[t]
        base = ("scalar", size, kind)
    else:
        raise Bad(f"{where}: unknown type '{text}'")
    for n in reversed(dims):
        base = ("array", n, base)
    return base


def long_as_int(t):
    """The type in the static model, which takes long as int (W0331): each 4-byte integer
    becomes a 2-byte one."""
    if t[0] == "scalar" and t[1] == 4 and t[2] == "i":
        return ("scalar", 2, "i")
    if t[0] == "array":
        return ("array", t[1], long_as_int(t[2]))
    if t[0] == "struct":
        return ("struct", [long_as_int(m) for m in t[1]])
    return t


def type_size(t):
    if t[0] == "scalar":
        return t[1]
    if t[0] == "ptr":
        return POINTER_SIZE
    if t[0] == "array":
        return t[1] * type_size(t[2])
    if t[0] == "struct":
        return sum(type_size(m) for m in t[1])
    return 1


def scalar_bytes(t, text, symbols, where):
    size, kind = (POINTER_SIZE, "i") if t[0] == "ptr" else (t[1], t[2])
    v = evaluate(text, symbols, where)
    if kind == "f":
        return struct.pack("<f", float(v))
    if isinstance(v, float):
        v = int(v)  # conversion to an integer type truncates toward zero
    bits = 8 * size
    if not -(1 << (bits - 1)) <= v < (1 << bits):
        raise Bad(f"{where}: {text} does not fit in {size} byte(s)")
    return (v & ((1 << bits) - 1)).to_bytes(size, "little")


def value_bytes(t, items, symbols, where):
    """Bytes of a value list for a type; missing trailing elements are zero as in C
    initialisers."""
    if t[0] in ("scalar", "ptr"):
        if len(items) != 1:
            raise Bad(f"{where}: one value expected, {len(items)} given")
        return scalar_bytes(t, items[0], symbols, where)
    if t[0] == "array":
        n, elem = t[1], t[2]
        if len(items) == 1 and items[0].startswith('"') and elem[0] == "scalar" and elem[1] == 1:
            if not items[0].endswith('"') or len(items[0]) < 2:
                raise Bad(f"{where}: unterminated string")
            s = c_chars(items[0][1:-1], where)
            if len(s) > n:
                raise Bad(f"{where}: string of {len(s)} characters for char[{n}]")
            return (s + bytes(n))[:n]
        if len(items) == 1 and items[0].startswith("{"):
            items = split_top(items[0][1:-1])
        if len(items) > n:
            raise Bad(f"{where}: {len(items)} values for {n} elements")
        out = b""
        for i in range(n):
            out += element_bytes(elem, items[i] if i < len(items) else None, symbols, where)
        return out
    if t[0] == "struct":
        if len(items) == 1 and items[0].startswith("{"):
            items = split_top(items[0][1:-1])
        if len(items) > len(t[1]):
            raise Bad(f"{where}: {len(items)} values for {len(t[1])} members")
        return b"".join(element_bytes(m, items[i] if i < len(items) else None, symbols, where)
                        for i, m in enumerate(t[1]))
    raise Bad(f"{where}: a bit takes a value through its own check")


def element_bytes(t, item, symbols, where):
    if item is None:
        return bytes(type_size(t))
    if t[0] in ("array", "struct") and not item.startswith(("{", '"')):
        raise Bad(f"{where}: an aggregate element needs {{...}}")
    return value_bytes(t, [item], symbols, where)


# ---- the program's directives ---------------------------------------------------------------


class Result:
    def __init__(self, name, type_text, value_text, line, same_only):
        self.name, self.type_text, self.value_text = name, type_text, value_text
        self.line, self.same_only = line, same_only


class Program:
    def __init__(self, path):
        self.path = path
        self.base = os.path.basename(path)
        self.results = []
        self.settings = None
        self.options = []
        self.steps = None
        self.irqs = []
        self.stubs = []
        self.modules = []
        self.files = []
        with open(path, encoding="utf-8", errors="replace") as f:
            for no, line in enumerate(f, 1):
                m = DIRECTIVE.match(line)
                if m:
                    self.directive(m.group(1), m.group(2), f"{self.base}({no})")
                elif TRAILING_DIRECTIVE.match(line.lstrip()):
                    raise Bad(f"{self.base}({no}): a directive stands on a line of its own")
        if not self.results:
            raise Bad(f"{self.base}: no 'expect' line")

    def directive(self, word, rest, where):
        if word in ("expect", "same"):
            same = word == "same"
            m = re.match(r"^([A-Za-z_]\w*)\s*:\s*(.+?)\s*(?:=\s*(.*))?$", rest)
            if not m or (not same and m.group(3) is None) or (same and m.group(3) is not None):
                form = "NAME: TYPE" if same else "NAME: TYPE = VALUE[, VALUE...]"
                raise Bad(f"{where}: '{word}' wants {form}")
            parse_type(m.group(2), where)
            self.results.append(Result(m.group(1), m.group(2), m.group(3), where, same))
            return
        m = re.match(r"^(settings|options|steps|irq|asm|files|modules)\s*:\s*(.*)$", rest)
        if not m:
            raise Bad(f"{where}: 'crun' wants settings:, options:, steps:, irq:, asm:, files: or "
                      "modules:")
        key, val = m.group(1), m.group(2)
        if key == "settings":
            self.settings = []
            for s in (s for s in re.split(r"[\s,]+", val) if s):
                # "default" and the named sets stand for their settings, so a program can add
                # to them.
                for x in expand(s, where):
                    if x not in self.settings:
                        self.settings.append(x)
        elif key == "options":
            self.options += val.split()
        elif key == "asm":
            # Assembler sources beside the program, assembled and linked after it.
            for name in val.split():
                stub = os.path.join(os.path.dirname(self.path), name)
                if not name.endswith(".asm") or os.sep in name or not os.path.isfile(stub):
                    raise Bad(f"{where}: asm wants files NAME.asm beside the program")
                if os.path.splitext(name)[0] == os.path.splitext(self.base)[0]:
                    raise Bad(f"{where}: asm file {name} would write the program's object")
                self.stubs.append(stub)
        elif key == "modules":
            # Further C modules in a folder below the program's (not programs of the corpus
            # themselves), compiled like the program by the setting's route and linked after it.
            for name in val.split():
                path = os.path.normpath(os.path.join(os.path.dirname(self.path), name))
                base = os.path.basename(name)
                if (not name.endswith(".c") or os.path.isabs(name) or ".." in name.split("/")
                        or os.sep not in name or not os.path.isfile(path)):
                    raise Bad(f"{where}: modules wants files DIR/NAME.c below the program's folder")
                if os.path.splitext(base)[0] == os.path.splitext(self.base)[0] or any(
                        os.path.basename(m) == base for m in self.modules):
                    raise Bad(f"{where}: module {name} would write another module's object")
                self.modules.append(path)
        elif key == "files":
            # Files beside the program that it includes, copied beside it for each setting.
            for name in val.split():
                extra = os.path.join(os.path.dirname(self.path), name)
                if os.sep in name or not os.path.isfile(extra) or name == self.base:
                    raise Bad(f"{where}: files wants files beside the program")
                self.files.append(extra)
        elif key == "irq":
            # Interrupt requests the simulator raises: SOURCE@STEP, as q3vsim's --irq takes them.
            for r in (r for r in re.split(r"[\s,]+", val) if r):
                if not re.match(r"^[A-Za-z]\w*@\d+$", r):
                    raise Bad(f"{where}: irq wants SOURCE@STEP, not '{r}'")
                self.irqs.append(r)
        else:
            if not val.isdigit():
                raise Bad(f"{where}: steps wants a number")
            self.steps = int(val)


def setting(name, where):
    """The chip, options, model and route of a setting such as 'd16+nq'."""
    s = {"chip": None, "options": [], "static": False, "route": "obj", "env": {},
         "startup": None, "fin": None}
    qset, qedits, zedits = None, [], []
    for w in name.split("+"):
        if w in CHIPS:
            if s["chip"]:
                raise Bad(f"{where}: setting '{name}' names two chips")
            s["chip"] = CHIPS[w]
        elif w in WORDS:
            for k, v in WORDS[w].items():
                if k == "qset":
                    qset = v
                elif k == "q":
                    qedits.append(v)
                elif k == "z":
                    zedits.append(v)
                else:
                    s[k] = s[k] + v if k == "options" else {**s[k], **v} if k == "env" else v
        else:
            raise Bad(f"{where}: unknown setting word '{w}' in '{name}' (chips: "
                      f"{', '.join(CHIPS)}; words: {', '.join(WORDS)}; sets: {', '.join(SETS)})")
    # -nq and -q are one option to the compiler (the last one holds): no optimisation wins.
    if (qset is not None or qedits) and "-nq" not in s["options"]:
        q = letters(DEFAULT_Q if qset is None else qset)
        for e in qedits:
            q = edit_letters(q, e)
        s["options"].append("-q" + "".join(l + d for l, d in q))
    if zedits:
        z = []
        for e in zedits:
            z = edit_letters(z, e)
        s["options"].append("-z" + "".join(l + d for l, d in z))
    s["chip"] = s["chip"] or CHIPS["a12"]
    return s


def expand(name, where):
    """The settings a name of a settings line stands for: itself, the default set, or a named
    set with the words joined to it added to each member."""
    if name == "default":
        return list(DEFAULT_SETTINGS)
    head, _, extra = name.partition("+")
    if head not in SETS:
        setting(name, where)
        return [name]
    extra = extra.split("+") if extra else []
    out = []
    for member in SETS[head]:
        words = member.split("+")
        # A joined chip or static-model size replaces the member's own.
        for group in (CHIPS, SIZES):
            if any(w in group for w in extra):
                words = [w for w in words if w not in group]
        chip = [w for w in words if w in CHIPS]
        full = "+".join(chip + extra + [w for w in words if w not in CHIPS and w not in extra])
        setting(full, where)
        if full not in out:
            out.append(full)
    return out


# ---- the chain ------------------------------------------------------------------------------


def read_map(path):
    """Symbol name -> (address, bit or None) from the public and local lists of a map."""
    symbols = {}
    section = None
    with open(path, encoding="latin-1") as f:
        for line in f:
            if "*** Public symbol list ***" in line:
                section = "public"
                continue
            if "*** Local symbol list ***" in line:
                section = "local"
                continue
            if line.startswith("***"):
                section = None
            if not section:
                continue
            m = re.search(r"\s([0-9A-F]+)H(?:\.([0-7]))?\s+(\S+)\s*$", line)
            if m:
                name = m.group(3)
                # A public wins over a local of the same name; the first local is kept.
                if section == "public" or name not in symbols:
                    bit = int(m.group(2)) if m.group(2) else None
                    symbols[name] = (int(m.group(1), 16) & 0xFFFF, bit)
    return symbols


def module_code_bytes(path, stem):
    """Bytes of the program's own code segments (not its constants nor its initial values)
    from the input-segment lines of a map; the linker shows a module name in 8 characters."""
    module = stem[:8].lower()
    total = 0
    with open(path, encoding="latin-1") as f:
        for line in f:
            m = re.match(r"^\s+(@@\w+)\s+(\S+)\s+[0-9A-F]+H\s+([0-9A-F]+)H\s*$", line)
            if (m and m.group(2).lower() == module
                    and m.group(1) not in ("@@CNST", "@@R_INIT", "@@R_INIS")
                    and not m.group(1).startswith(("@@INI", "@@DAT", "@@BIT"))):
                total += int(m.group(3), 16)
    return total


def symbol_address(symbols, name, where):
    for n in ("_" + name, name):
        if n in symbols:
            return symbols[n]
    raise Failed(f"{where}: no symbol '_{name}' in the link map (a result must be a global or "
                 f"file-scope static variable)")


# A tool that runs away (a loop in the compiler, say) fails its step instead of taking the
# machine's memory, its disk or the whole test run: no step of a program needs more than this.
STEP_SECONDS = 120
STEP_MEMORY = 2 << 30
STEP_FILE = 256 << 20  # no file a step writes is this large; a runaway writer fails early


def ended(code):
    """How a step ended: its exit code, or the signal that stopped it (a ceiling above)."""
    if code >= 0:
        return f"exit {code}"
    if -code == signal.SIGXFSZ:
        return f"stopped writing a file past {STEP_FILE >> 20} MiB"
    return f"killed by {signal.Signals(-code).name}"


def limit_memory():
    resource.setrlimit(resource.RLIMIT_FSIZE, (STEP_FILE, STEP_FILE))
    # Sanitizer builds reserve terabytes of address space for their shadow memory.
    if "ASAN_OPTIONS" not in os.environ:
        resource.setrlimit(resource.RLIMIT_AS, (STEP_MEMORY, STEP_MEMORY))


class Runner:
    def __init__(self, bin_dir, lib_dir, verbose, keep, sizes=False, count=False):
        self.bin, self.lib, self.verbose, self.keep = bin_dir, lib_dir, verbose, keep
        self.sizes, self.code_bytes = sizes, 0
        self.count, self.instructions = count, None
        # The tools' own search variables would let the caller's set-up pick other libraries,
        # devices or include files.
        self.env = {k: v for k, v in os.environ.items() if not k.endswith("Q3V0")}

    def step(self, label, work, argv, env=None):
        exe = os.path.join(self.bin, argv[0])
        # The peephole switches (the pass's, the generator's) come from the setting alone,
        # never from the caller.
        kept = {k: v for k, v in self.env.items() if k not in ("POQ3OPTF", "CGQ3OPTF")}
        env = {**kept, **(env or {})}
        try:
            p = subprocess.run([exe] + argv[1:], cwd=work, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True, errors="replace",
                               timeout=STEP_SECONDS, preexec_fn=limit_memory)
        except subprocess.TimeoutExpired:
            raise Failed(f"{label}: {argv[0]} ran longer than {STEP_SECONDS} s")
        if self.verbose:
            print(f"{label}$ {' '.join(argv)}")
            sys.stdout.write(p.stdout)
        return p

    def must(self, label, work, argv, env=None):
        p = self.step(label, work, argv, env)
        if p.returncode != 0:
            if not self.verbose:
                sys.stdout.write(p.stdout)
            raise Failed(f"{label}: {argv[0]} failed ({ended(p.returncode)})")
        return p

    def run(self, prog, name, work):
        label = f"{prog.base} [{name}]"
        s = setting(name, label)
        stem = os.path.splitext(prog.base)[0]
        if s["route"] == "both":
            # The assembler-source route must give the very hex of the object route.
            other = os.path.join(work, "asmroute")
            os.makedirs(other)
            self.build(label, other, s, prog, "asm")
            self.build(label, work, s, prog, "obj")
            hex_agree(label, work, other, stem)
        else:
            self.build(label, work, s, prog, s["route"])
        symbols = read_map(os.path.join(work, stem + ".map"))
        self.code_bytes = module_code_bytes(os.path.join(work, stem + ".map"), stem)
        return self.simulate(label, work, s, prog, stem, symbols)

    def build(self, label, work, s, prog, route):
        """Compiles (by the route), assembles the stubs, links and converts in work."""
        stem = os.path.splitext(prog.base)[0]
        shutil.copyfile(prog.path, os.path.join(work, prog.base))
        for extra in prog.files:
            shutil.copyfile(extra, os.path.join(work, os.path.basename(extra)))
        chip = "-c" + s["chip"]
        objects = []
        if s["fin"] == "bank":
            with open(os.path.join(work, stem + ".fin"), "w", encoding="ascii") as f:
                for source in [prog.path] + prog.modules:
                    f.write(os.path.basename(source) + (" := C (0)\n{\n}\n" if source == prog.path
                                                         else " := 1 (0)\n{\n}\n"))
        # Under one function-information file the modules come first: compiling a banked unit
        # writes its functions into the file, where the program's compilation finds them.
        units = [prog.path] + prog.modules
        if s["fin"] == "bank":
            units = prog.modules + [prog.path]
        for source in units:
            base = os.path.basename(source)
            unit = os.path.splitext(base)[0]
            if source != prog.path:
                shutil.copyfile(source, os.path.join(work, base))
            options = s["options"]
            if s["fin"] == "common":
                with open(os.path.join(work, unit + ".fin"), "w", encoding="ascii") as f:
                    f.write(base + " := C (0)\n{\n}\n")
                options = options + ["-mf" + unit + ".fin"]
            elif s["fin"] == "bank":
                options = options + ["-mf" + stem + ".fin"]
            if route == "asm":
                self.must(label, work, ["ccq3v0", chip, "-a", "-no"] + options
                          + prog.options + [base], s["env"])
                self.must(label, work, ["raq3v0", chip, "-c____a", unit + ".asm",
                                        "-o" + unit + ".rel"])
            else:
                self.must(label, work, ["ccq3v0", chip] + options + prog.options + [base],
                          s["env"])
            objects.append(unit + ".rel")
        for stub in prog.stubs:
            base = os.path.basename(stub)
            shutil.copyfile(stub, os.path.join(work, base))
            obj = os.path.splitext(base)[0] + ".rel"
            self.must(label, work, ["raq3v0", chip, "-c____a", base, "-o" + obj])
            objects.append(obj)
        startup, libs = MODELS[s["static"]]
        startup = s["startup"] or startup
        self.must(label, work, ["lkq3v0", os.path.join(self.lib, startup)] + objects
                  + ["-b" + x for x in libs] + ["-i" + self.lib, "-s", "-o" + stem + ".lmf",
                                               "-p" + stem + ".map", "-kp", "-kl", "-ll0"])
        self.must(label, work, ["ocq3v0", stem + ".lmf", "-nu"])

    def simulate(self, label, work, s, prog, stem, symbols):
        checks = []  # (result, address, bit, expected bytes or None, size)
        wrong = []
        for r in prog.results:
            t = parse_type(r.type_text, r.line)
            if s["static"]:
                t = long_as_int(t)
            try:
                if r.name == "return":
                    if t[0] not in ("scalar", "ptr") or type_size(t) != 2:
                        raise Bad(f"{r.line}: main's result is read as a 2-byte value")
                    # The start-up keeps main's result register pair in a word.
                    addr, bit = symbol_address(symbols, "@MAINAX" if s["static"] else "@MAINBC",
                                               f"{label}: {r.line}")
                else:
                    addr, bit = symbol_address(symbols, r.name, f"{label}: {r.line}")
            except Failed as e:
                wrong.append(str(e))
                continue
            if r.same_only:
                want = None
            elif t[0] == "bit":
                v = evaluate(r.value_text, symbols, r.line)
                if v not in (0, 1):
                    raise Bad(f"{r.line}: a bit is 0 or 1")
                want = bytes([v])
            else:
                want = value_bytes(t, split_top(r.value_text), symbols, r.line)
            checks.append((r, addr, bit, want, 1 if t[0] == "bit" else type_size(t)))

        # Code in a bank is in the load module (the plain hex file holds the common area).
        argv = ["q3vsim", "-d", s["chip"], stem + (".lmf" if s["fin"] == "bank" else ".hex")]
        if prog.steps:
            argv += ["--steps", str(prog.steps)]
        for r in prog.irqs:
            argv += ["--irq", r]
        for r, addr, bit, want, size in checks:
            argv += ["--dump", f"{addr:04X}H,{size}"]
            if want is not None and bit is None:
                argv += ["--expect", f"{addr:04X}H={want.hex().upper()}"]
        p = self.step(label, work, argv)
        memory = {}
        m = re.search(r"^(?:HALT|STOP) at [0-9A-F]{4}H after (\d+) instruction", p.stdout, re.M)
        self.instructions = int(m.group(1)) if m else None
        for line in p.stdout.splitlines():
            m = re.match(r"^([0-9A-F]{4}):((?: [0-9A-F]{2})+)$", line)
            if m:
                base = int(m.group(1), 16)
                for i, b in enumerate(m.group(2).split()):
                    memory[(base + i) & 0xFFFF] = int(b, 16)
        if p.returncode != 0 and "check failed" not in p.stdout:
            if not self.verbose:
                sys.stdout.write(p.stdout)
            raise Failed(f"{label}: q3vsim failed (exit {p.returncode})")

        seen = {}
        for r, addr, bit, want, size in checks:
            got = bytes(memory.get((addr + i) & 0xFFFF, 0) for i in range(size))
            if bit is not None:
                got = bytes([got[0] >> bit & 1])
            if want is None:
                seen[r.name] = got
            if want is not None and got != want:
                at = f"{addr:04X}H" + (f".{bit}" if bit is not None else "")
                wrong.append(f"{label}: {r.name} ({r.type_text} at {at}): expected "
                             f"{spaced(want)}, found {spaced(got)}")
        if wrong or p.returncode != 0:
            if not wrong:
                sys.stdout.write(p.stdout)
                raise Failed(f"{label}: q3vsim failed (exit {p.returncode})")
            raise Failed("\n".join(wrong))
        return seen


def hex_agree(label, work, other, stem):
    """The hex files of the two routes are equal (a banked program has one per bank)."""
    names = sorted(n for n in os.listdir(work) if n.lower().startswith(stem.lower() + ".h"))
    others = sorted(n for n in os.listdir(other) if n.lower().startswith(stem.lower() + ".h"))
    if names != others:
        raise Failed(f"{label}: the routes wrote other hex files: {names} and {others}")
    for n in names:
        with open(os.path.join(work, n), encoding="latin-1") as f:
            a = f.read().splitlines()
        with open(os.path.join(other, n), encoding="latin-1") as f:
            b = f.read().splitlines()
        for i, (x, y) in enumerate(itertools.zip_longest(a, b, fillvalue="")):
            if x != y:
                raise Failed(f"{label}: {n} differs between the routes at line {i + 1}: "
                             f"object {x or '(end)'}, assembler source {y or '(end)'}")


def route_settings(name, where):
    """The setting at each debug level by both routes (its own route and level words off)."""
    words = [w for w in name.split("+")
             if w not in ROUTE_WORDS and w not in ROUTE_LEVELS and w not in ("zd1", "zd2")]
    out = ["+".join(words + ["route", level]) for level in ROUTE_LEVELS]
    for x in out:
        setting(x, where)
    return out


def list_settings(prog, names):
    for name in names:
        s = setting(name, prog.base)
        env = "".join(f"{k}={v} " for k, v in sorted(s["env"].items()))
        route = {"obj": "", "asm": " (assembler source)", "both": " (both routes)"}[s["route"]]
        startup = s["startup"] or MODELS[s["static"]][0]
        print(f"{PROG}: {prog.base} [{name}]: {env}ccq3v0 -c{s['chip']} "
              f"{' '.join(s['options'] + prog.options)}{route}, after {startup}")


def spaced(b):
    return " ".join(f"{x:02X}" for x in b)


def run_program(runner, prog, names):
    failures = 0
    results = {}
    for name in names:
        work = os.path.abspath(tempfile.mkdtemp(prefix="crun"))
        try:
            results[name] = runner.run(prog, name, work)
            n = sum(1 for r in prog.results if not r.same_only)
            size = f" (code {runner.code_bytes} bytes)" if runner.sizes else ""
            if runner.count:
                size += f" ({runner.instructions} instructions)"
            print(f"{PROG}: {prog.base} [{name}]: {n} result(s) as expected{size}")
        except Failed as e:
            for line in str(e).splitlines():
                print(f"{PROG}: {line}")
            failures += 1
        finally:
            if runner.keep:
                dest = os.path.join(runner.keep, f"{os.path.splitext(prog.base)[0]}.{name}")
                shutil.rmtree(dest, ignore_errors=True)
                shutil.copytree(work, dest)
            shutil.rmtree(work, ignore_errors=True)
    # Results that are not written down ('same') must still agree between the settings.
    if len(results) > 1:
        first = next(iter(results))
        for name, seen in results.items():
            for var, got in seen.items():
                if got != results[first][var]:
                    print(f"{PROG}: {prog.base}: {var} differs: [{first}] {spaced(results[first][var])}"
                          f", [{name}] {spaced(got)}")
                    failures += 1
    return failures


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(prog=PROG, description="compile, link and run C programs and "
                                 "check their results")
    ap.add_argument("--bin", default=os.environ.get("Q3V_BIN",
                    os.path.join(here, "..", "..", "..", "build", "stage", "bin")),
                    help="folder of the programs (default: the build's stage)")
    ap.add_argument("--lib", help="folder of the start-up modules and libraries "
                    "(default: BIN/../lib)")
    ap.add_argument("--settings", help="comma-separated settings, replacing the program's own "
                    f"(default {','.join(DEFAULT_SETTINGS)})")
    ap.add_argument("--routes", action="store_true",
                    help="build each program by both routes at every debug level ("
                    + ", ".join(ROUTE_LEVELS) + ") in its first setting, in place of its settings")
    ap.add_argument("--keep", help="copy each setting's work folder into this folder")
    ap.add_argument("-v", "--verbose", action="store_true", help="show every step's output")
    ap.add_argument("--sizes", action="store_true",
                    help="print the program's code bytes (its own code segments) per setting")
    ap.add_argument("--list", action="store_true",
                    help="print each setting's compiler options, model and route; run nothing")
    ap.add_argument("--instructions", action="store_true",
                    help="print the instructions the simulator ran to the halt per setting")
    ap.add_argument("programs", nargs="+")
    a = ap.parse_args()
    bin_dir = os.path.abspath(a.bin)
    lib_dir = os.path.abspath(a.lib or os.path.join(bin_dir, "..", "lib"))
    if a.keep:
        os.makedirs(a.keep, exist_ok=True)
        a.keep = os.path.abspath(a.keep)
    runner = Runner(bin_dir, lib_dir, a.verbose, a.keep, a.sizes, a.instructions)
    failures = 0
    try:
        cli = [x for s in a.settings.split(",") if s for x in expand(s, "--settings")] \
            if a.settings else None
        for path in a.programs:
            prog = Program(path)
            names = cli or prog.settings or DEFAULT_SETTINGS
            if a.routes:
                names = route_settings(names[0], prog.base)
            if a.list:
                list_settings(prog, names)
            else:
                failures += run_program(runner, prog, names)
    except Bad as e:
        print(f"{PROG}: {e}")
        return 2
    except OSError as e:
        print(f"{PROG}: {e}")
        return 2
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
