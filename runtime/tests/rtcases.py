"""The run-time routines' contracts as data, with the host model of each and its inputs.

Every entry: number (the routine table's), name, call form, what it reads, what it writes,
what it may use, and either a model (a function that turns the input state into the
expected one) or a twin (the inline sequence the routine stands for, run from the same
state on the simulator). README.md's table is printed from this list (check_runtime.py --readme).
"""
import math
import struct

from rtsim import FLAG_CY, FLAG_Z, FLAGS, MEMA, TSTK

B_EDGE = [0, 1, 2, 3, 7, 0x0F, 0x10, 0x40, 0x55, 0x7F, 0x80, 0x81, 0xAA, 0xFE, 0xFF]
W_EDGE = [0, 1, 2, 3, 10, 0xFF, 0x100, 0x1234, 0x4000, 0x7FFF, 0x8000, 0x8001, 0xFF00,
          0xFFFE, 0xFFFF]
L_EDGE = [0, 1, 2, 3, 10, 0xFF, 0x100, 0xFFFF, 0x10000, 0x00FF00FF, 0x12345678, 0x40000000,
          0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFFFFFE, 0xFFFFFFFF]


def sx(v, bits):
    v &= (1 << bits) - 1
    return v - (1 << bits) if v >> (bits - 1) else v


def tdiv(a, b):
    q = abs(a) // abs(b)
    return -q if (a < 0) != (b < 0) else q


def div_model(bits, signed, rem):
    """C division: truncation toward zero, remainder with the dividend's sign; by zero the
    quotient is all ones and the remainder the dividend."""
    mask = (1 << bits) - 1

    def f(a, b):
        if b == 0:
            return a if rem else mask
        if signed:
            a, b = sx(a, bits), sx(b, bits)
        q = tdiv(a, b) if signed else a // b
        return (a - b * q) & mask if rem else q & mask
    return f


def names_of(text):
    """'_@RTARG4-5, AX' -> ['RTARG4', 'RTARG5', 'AX']"""
    out = []
    for x in text.replace(",", " ").split():
        x = x.removeprefix("_@")
        if x.startswith("RTARG") and "-" in x:
            lo, hi = x[5:].split("-")
            out += [f"RTARG{i}" for i in range(int(lo), int(hi) + 1)]
        elif x[0] != "[":
            out.append(x)
    return out


class Routine:
    def __init__(self, num, name, form, reads, writes, scratch="", flags="free", model=None,
                 pairs=None, setup=None, twin=None, block=None, use="", prefix=(), slot=32,
                 chip=None, twin_fix=None):
        self.num, self.name, self.form = num, name, form
        self.reads, self.writes, self.scratch_text = reads, writes, scratch
        self.scratch = names_of(scratch)
        self.flags = flags  # "free", "cz" (CY and Z are results), "keep" (unchanged), "all"
        self.model, self.pairs, self.setup, self.twin, self.block = model, pairs, setup, twin, block
        self.use = use
        self.prefix = list(prefix)  # run before both twins (room on the stack, say)
        self.slot = slot  # code bytes a twin block may take
        self.chip = chip  # the test device, when not the default one
        self.twin_fix = twin_fix  # (expected, input state): what the routine keeps unlike its twin

    @property
    def label(self):
        return ("_@" if self.name in ("cprep", "cdisp", "chkstk") else "@@") + self.name

    def call(self):
        if self.block:
            return list(self.block)
        if self.form == "callt":
            return [f"CALLT\t[{self.label}]"]
        return [f"CALL\t!{self.label}"]

    def flag_mask(self):
        return {"free": 0, "cz": FLAG_CY | FLAG_Z, "keep": FLAGS, "all": FLAGS}[self.flags]


def pairs_of(edges, rng, extra, bits):
    out = [(a, b) for a in edges for b in edges]
    out += [(rng.getrandbits(bits), rng.getrandbits(bits)) for _ in range(extra)]
    return out


def singles(edges, rng, extra, bits):
    return [(a, None) for a in edges] + [(rng.getrandbits(bits), None) for _ in range(extra)]


# ---- state set-up and models, by operand layout


def byte_in(s, rng, a, b):
    s["RTARG0"], s["A"] = a, b


def word_in(s, rng, a, b):
    s.set_word("RTARG0", a)
    s["AX"] = b


def long_in(s, rng, a, b):
    s.set_long("RTARG0", a)
    if b is not None:
        s.set_word("RTARG4", b & 0xFFFF)
        s["AX"] = b >> 16


def byte_op(f):
    def m(s):
        s["A"] = f(s["RTARG0"], s["A"])
    return m


def word_op(f):
    def m(s):
        s["AX"] = f(s.word("RTARG0"), s["AX"])
    return m


def long_op(f):
    def m(s):
        s.set_long("RTARG0", f(s.long("RTARG0"), s.word("RTARG4") | s["AX"] << 16))
    return m


def long_un(f):
    def m(s):
        s.set_long("RTARG0", f(s.long("RTARG0")))
    return m


def cmp_model(get_l, get_r, bits, signed):
    def m(s):
        a, b = get_l(s), get_r(s)
        if signed:
            a, b = sx(a, bits), sx(b, bits)
        s.set_flags(z=a == b, cy=a < b)
    return m


def shift_model(f):
    def m(s):
        s.set_long("RTARG0", f(s.long("RTARG0"), s["A"]))
    return m


def lsh(v, n):
    return (v << n) & 0xFFFFFFFF if n < 32 else 0


def rsh(v, n):
    return v >> n if n < 32 else 0


def asr(v, n):
    return (sx(v, 32) >> min(n, 31)) & 0xFFFFFFFF


def not_model(s):
    v = 1 if s.long("RTARG0") == 0 else 0
    s.set_long("RTARG0", v)
    s["AX"] = v


def logic_model(get_l, get_r, f):
    def m(s):
        v = 1 if f(get_l(s), get_r(s)) else 0
        s.set_long("RTARG0", v)
        s["AX"] = v
    return m


def mulu_model(s):
    s["AX"] = s["A"] * s["X"]


def divuw_model(s):
    ax, c = s["AX"], s["C"]
    if c == 0:
        s["AX"], s["C"] = 0xFFFF, ax & 0xFF
    else:
        s["AX"], s["C"] = ax // c, ax % c


def ptr_setup(pair):
    """A pointer into the middle of the memory window, so that bytes on both sides are
    canaries."""
    def f(s, rng, a, b):
        s[pair] = MEMA + 2 + rng.randrange(9)
    return f


def load_long(dst):
    def m(s, p):
        v = int.from_bytes(s.mem_at(s[p], 4), "little")
        if dst == "03":
            s.set_long("RTARG0", v)
        elif dst == "a4":
            s.set_word("RTARG4", v & 0xFFFF)
            s["AX"] = v >> 16
        else:
            s["AX"], s["BC"] = v & 0xFFFF, v >> 16
    return m


def store_long(src):
    def m(s, p):
        v = s.long("RTARG0") if src == "03" else s["AX"] | s["BC"] << 16
        s.set_mem(s[p], v.to_bytes(4, "little"))
    return m


def through(pair, f):
    def m(s):
        f(s, pair)
        if pair == "DE":
            s["DE"] = s["DE"] + 3
    return m


def mem_pairs(rng):
    return [(None, None)] * 40


def routines():
    R = []
    div = div_model
    # Byte two-operand: left _@RTARG0, right A, result A.
    for num, nm, f in ((5, "cumul", lambda a, b: (a * b) & 0xFF),
                       (6, "cudiv", div(8, False, False)), (7, "curem", div(8, False, True)),
                       (24, "csdiv", div(8, True, False)), (25, "csrem", div(8, True, True))):
        R.append(Routine(num, nm, "call", "_@RTARG0, A", "A", "_@RTARG0", model=byte_op(f),
                         pairs=lambda rng: pairs_of(B_EDGE, rng, 40, 8), setup=byte_in, use="arithmetic"))
    R.append(Routine(23, "csmul", "call", "_@RTARG0, A", "A", "_@RTARG0",
                     model=byte_op(lambda a, b: (a * b) & 0xFF),
                     pairs=lambda rng: pairs_of(B_EDGE[::3], rng, 10, 8), setup=byte_in, use="arithmetic"))
    R.append(Routine(30, "cscmp", "call", "_@RTARG0, A", "CY, Z", "", "cz",
                     model=cmp_model(lambda s: s["RTARG0"], lambda s: s["A"], 8, True),
                     pairs=lambda rng: pairs_of(B_EDGE, rng, 40, 8), setup=byte_in, use="compares"))
    # Word two-operand: left word _@RTARG0, right AX, result AX.
    for num, nm, f in ((41, "iumul", lambda a, b: (a * b) & 0xFFFF),
                       (42, "iudiv", div(16, False, False)), (43, "iurem", div(16, False, True)),
                       (60, "isdiv", div(16, True, False)), (61, "isrem", div(16, True, True))):
        R.append(Routine(num, nm, "call", "_@RTARG0-1, AX", "AX", "_@RTARG0-1", model=word_op(f),
                         pairs=lambda rng: pairs_of(W_EDGE, rng, 40, 16), setup=word_in, use="arithmetic"))
    R.append(Routine(59, "ismul", "call", "_@RTARG0-1, AX", "AX", "_@RTARG0-1",
                     model=word_op(lambda a, b: (a * b) & 0xFFFF),
                     pairs=lambda rng: pairs_of(W_EDGE[::3], rng, 10, 16), setup=word_in, use="arithmetic"))
    R.append(Routine(66, "iscmp", "call", "_@RTARG0-1, AX", "CY, Z", "", "cz",
                     model=cmp_model(lambda s: s.word("RTARG0"), lambda s: s["AX"], 16, True),
                     pairs=lambda rng: pairs_of(W_EDGE, rng, 40, 16), setup=word_in, use="compares"))
    # Long unary: _@RTARG0-3 in and out.
    for base, sign in ((72, "u"), (90, "s")):
        for k, (op, f) in enumerate((("inc", lambda v: (v + 1) & 0xFFFFFFFF),
                                     ("dec", lambda v: (v - 1) & 0xFFFFFFFF),
                                     ("rev", lambda v: (-v) & 0xFFFFFFFF),
                                     ("com", lambda v: v ^ 0xFFFFFFFF))):
            R.append(Routine(base + k, f"l{sign}{op}", "call", "_@RTARG0-3", "_@RTARG0-3",
                             model=long_un(f), pairs=lambda rng: singles(L_EDGE, rng, 20, 32),
                             setup=long_in, use="unary operators"))
        R.append(Routine(base + 4, f"l{sign}not", "call", "_@RTARG0-3", "AX, _@RTARG0-3",
                         model=not_model, pairs=lambda rng: singles(L_EDGE, rng, 20, 32),
                         setup=long_in, use="unary operators"))
    # Long two-operand: left _@RTARG0-3, right _@RTARG4-5 (low word) and AX (high word).
    L2 = "_@RTARG0-3, _@RTARG4-5, AX"
    for base, sign in ((72, "u"), (90, "s")):
        signed = sign == "s"
        ops = [(5, "mul", lambda a, b: (a * b) & 0xFFFFFFFF),
               (6, "div", div(32, signed, False)), (7, "rem", div(32, signed, True)),
               (8, "add", lambda a, b: (a + b) & 0xFFFFFFFF),
               (9, "sub", lambda a, b: (a - b) & 0xFFFFFFFF),
               (13, "band", lambda a, b: a & b), (14, "bor", lambda a, b: a | b),
               (15, "bxor", lambda a, b: a ^ b)]
        for k, op, f in ops:
            R.append(Routine(base + k, f"l{sign}{op}", "call", L2, "_@RTARG0-3",
                             "_@RTARG4-5, AX", model=long_op(f),
                             pairs=lambda rng: pairs_of(L_EDGE, rng, 30, 32), setup=long_in,
                             use="arithmetic"))
        R.append(Routine(base + 12, f"l{sign}cmp", "call", L2, "CY, Z", "", "cz",
                         model=cmp_model(lambda s: s.long("RTARG0"),
                                         lambda s: s.word("RTARG4") | s["AX"] << 16, 32, signed),
                         pairs=lambda rng: pairs_of(L_EDGE, rng, 30, 32), setup=long_in,
                         use="arithmetic"))
        for k, op, f in ((10, "lsh", lsh), (11, "rsh", asr if signed else rsh)):
            R.append(Routine(base + k, f"l{sign}{op}", "call", "_@RTARG0-3, A (count)",
                             "_@RTARG0-3", model=shift_model(f),
                             pairs=lambda rng: [(v, n) for v in L_EDGE[::2]
                                                for n in (0, 1, 7, 8, 9, 15, 16, 17, 31, 32, 40)]
                             + [(rng.getrandbits(32), rng.randrange(34)) for _ in range(40)],
                             setup=lambda s, rng, a, b: (s.set_long("RTARG0", a), s.__setitem__("A", b)),
                             use="shifts"))
    # Word shifts: the word _@RTARG0 by the count in AX, result AX.
    for num, nm, f in ((46, "iulsh", lambda v, n: (v << n) & 0xFFFF if n < 16 else 0),
                       (64, "islsh", lambda v, n: (v << n) & 0xFFFF if n < 16 else 0),
                       (47, "iursh", lambda v, n: v >> n if n < 16 else 0),
                       (65, "isrsh", lambda v, n: (sx(v, 16) >> min(n, 15)) & 0xFFFF)):
        R.append(Routine(num, nm, "call", "_@RTARG0-1, AX (count)", "AX", model=word_op(f),
                         pairs=lambda rng: [(v, n) for v in W_EDGE
                                            for n in (0, 1, 7, 8, 9, 14, 15, 16, 17, 255, 256,
                                                      0x8000, 0xFFFF)]
                         + [(rng.getrandbits(16), rng.randrange(18)) for _ in range(40)],
                         setup=word_in, use="shifts"))
    # Long logical and / or: 0 or 1 as a long and in AX.
    L_BYTES = [0, 1, 0x80, 0x100, 0x8000, 0x10000, 0x800000, 0x1000000, 0x80000000, 0xFFFFFFFF]
    for num, nm, f in ((88, "luand", lambda a, b: a != 0 and b != 0),
                       (106, "lsand", lambda a, b: a != 0 and b != 0),
                       (89, "luor", lambda a, b: a != 0 or b != 0),
                       (107, "lsor", lambda a, b: a != 0 or b != 0)):
        R.append(Routine(num, nm, "call", L2, "AX, _@RTARG0-3", "_@RTARG4-5", model=logic_model(
                         lambda s: s.long("RTARG0"), lambda s: s.word("RTARG4") | s["AX"] << 16, f),
                         pairs=lambda rng: pairs_of(L_BYTES, rng, 20, 32), setup=long_in,
                         use="logical operators"))
    R.append(Routine(108, "btol", "call", "A (bit 0)", "_@RTARG0-3",
                     model=lambda s: s.set_long("RTARG0", s["A"] & 1),
                     pairs=lambda rng: singles(B_EDGE, rng, 10, 8),
                     setup=lambda s, rng, a, b: s.__setitem__("A", a), use="conversions"))
    R.append(Routine(128, "ctoi", "callt", "A", "AX", "", "all",
                     twin=["MOV\tX, A", "ROLC\tA, 1", "SUBC\tA, A"],
                     pairs=lambda rng: singles(B_EDGE, rng, 10, 8),
                     setup=lambda s, rng, a, b: s.__setitem__("A", a), use="conversions"))
    # Loads and stores of a long through a pointer.
    for num, nm, pair, f, reads, writes, scratch in (
            (129, "dellab", "DE", load_long("ab"), "[DE]", "AX (low), BC (high), DE + 3", "AX, BC"),
            (130, "dell03", "DE", load_long("03"), "[DE]", "_@RTARG0-3, DE + 3", ""),
            (131, "della4", "DE", load_long("a4"), "[DE]", "_@RTARG4-5 (low), AX (high), DE + 3", "AX"),
            (132, "hlllab", "HL", load_long("ab"), "[HL]", "AX (low), BC (high)", "AX, BC"),
            (133, "hlll03", "HL", load_long("03"), "[HL]", "_@RTARG0-3", ""),
            (134, "hllla4", "HL", load_long("a4"), "[HL]", "_@RTARG4-5 (low), AX (high)", "AX"),
            (135, "delsab", "DE", store_long("ab"), "AX (low), BC (high)", "[DE], DE + 3", ""),
            (136, "dels03", "DE", store_long("03"), "_@RTARG0-3", "[DE], DE + 3", ""),
            (137, "hllsab", "HL", store_long("ab"), "AX (low), BC (high)", "[HL]", ""),
            (138, "hlls03", "HL", store_long("03"), "_@RTARG0-3", "[HL]", "")):
        out_names = [w for w in ("AX", "BC") if w in writes]
        R.append(Routine(num, nm, "callt", reads, writes,
                         ", ".join(x for x in scratch.split(", ") if x not in out_names),
                         model=through(pair, f), pairs=mem_pairs,
                         setup=ptr_setup(pair), use="arithmetic"))
    # Substitution routines: the sequence each call replaces.
    seqs = [
        (139, "incde", "DE", ["MOV\tA, [DE]", "INC\tA", "MOV\t[DE], A"]),
        (140, "decde", "DE", ["MOV\tA, [DE]", "DEC\tA", "MOV\t[DE], A"]),
        (141, "inchl", "HL", ["MOV\tA, [HL]", "INC\tA", "MOV\t[HL], A"]),
        (142, "dechl", "HL", ["MOV\tA, [HL]", "DEC\tA", "MOV\t[HL], A"]),
        (143, "maxde", "DE", ["MOV\tA, [DE]", "XCH\tA, X", "INCW\tDE", "MOV\tA, [DE]"]),
        (144, "maxhl", "HL", ["MOV\tA, [HL]", "XCH\tA, X", "MOV\tA, [HL+1]"]),
        (145, "mdeax", "DE", ["XCH\tA, X", "MOV\t[DE], A", "XCH\tA, X", "INCW\tDE", "MOV\t[DE], A"]),
        (146, "mhlax", "HL", ["MOV\t[HL+1], A", "XCH\tA, X", "MOV\t[HL], A"]),
        (147, "addwbc", None, ["XCH\tA, X", "ADD\tA, C", "XCH\tA, X", "ADDC\tA, B"]),
        (148, "clra0", None, ["MOV\tA, #0"]),
        (149, "clra1", None, ["MOV\tA, #1"]),
        (150, "clrx0", None, ["MOV\tX, #0"]),
        (151, "clrax0", None, ["MOVW\tAX, #0"]),
        (152, "clrbc0", None, ["MOVW\tBC, #0"]),
        (153, "clrbc1", None, ["MOVW\tBC, #1"]),
        (154, "cmpa0", None, ["CMP\tA, #0"]),
        (155, "cmpa1", None, ["CMP\tA, #1"]),
        (156, "cmpc0", None, ["INC\tC", "DEC\tC"]),
        (160, "apinch", "HL", ["MOV\tA, [HL]", "INC\tA", "MOV\t[HL], A", "DEC\tA"]),
        (161, "apdech", "HL", ["MOV\tA, [HL]", "DEC\tA", "MOV\t[HL], A", "INC\tA"]),
        (164, "shr4", None, ["ROR\tA, 1"] * 4 + ["AND\tA, #0FH"]),
        (165, "shl4", None, ["ROL\tA, 1"] * 4 + ["AND\tA, #0F0H"]),
        (166, "swap4", None, ["ROL\tA, 1"] * 4),
        (167, "uctoi", None, ["MOV\tX, #0", "XCH\tA, X"]),
        (168, "clrax1", None, ["MOVW\tAX, #1"]),
        (169, "cmpax1", None, ["CMPW\tAX, #1"]),
    ]

    def small_values(s, rng, a, b):
        # Values near the compare constants so that both outcomes occur.
        s["A"] = rng.choice([0, 1, 2, 0xFF, 0x0F, 0x10, 0x80, rng.randrange(256)])
        s["C"] = rng.choice([0, 1, 0xFF, 0x80, rng.randrange(256)])
        s["AX"] = rng.choice([0, 1, 2, 0xFFFF, 0x00FF, 0x0100, s["AX"]])
    for num, nm, pair, seq in seqs:
        def setup(s, rng, a, b, pair=pair):
            small_values(s, rng, a, b)
            if pair:
                s[pair] = MEMA + 2 + rng.randrange(9)
                if rng.randrange(3) == 0:
                    s.mem[s[pair] - MEMA] = rng.choice([0, 0xFF, 0x7F, 0x0F])
        R.append(Routine(num, nm, "callt", "as the sequence", "as the sequence", "", "all",
                         twin=seq, pairs=lambda rng: [(None, None)] * 48, setup=setup,
                         use="sequence substitution"))
    R.append(Routine(157, "mulu", "callt", "A, X", "AX", "", "keep", model=mulu_model,
                     pairs=lambda rng: pairs_of(B_EDGE, rng, 40, 8),
                     setup=lambda s, rng, a, b: (s.__setitem__("A", a), s.__setitem__("X", b)),
                     use="multiply/divide instructions"))
    R.append(Routine(158, "divuw", "callt", "AX, C", "AX (quotient), C (remainder)", "", "keep",
                     model=divuw_model,
                     pairs=lambda rng: [(a, b) for a in W_EDGE for b in B_EDGE]
                     + [(rng.getrandbits(16), rng.getrandbits(8)) for _ in range(40)],
                     setup=lambda s, rng, a, b: (s.__setitem__("AX", a), s.__setitem__("C", b)),
                     use="multiply/divide instructions"))
    # Against the instructions themselves, on a test device that has them.
    R.append(Routine(157, "mulu", "callt", "A, X", "AX", "", "keep", twin=["MULU\tX"],
                     pairs=lambda rng: pairs_of(B_EDGE, rng, 40, 8),
                     setup=lambda s, rng, a, b: (s.__setitem__("A", a), s.__setitem__("X", b)),
                     use="multiply/divide instructions", chip="q3v0t66"))
    R.append(Routine(158, "divuw", "callt", "AX, C", "AX (quotient), C (remainder)", "", "keep",
                     twin=["DIVUW\tC"],
                     pairs=lambda rng: [(a, b) for a in W_EDGE for b in B_EDGE]
                     + [(rng.getrandbits(16), rng.getrandbits(8)) for _ in range(40)],
                     setup=lambda s, rng, a, b: (s.__setitem__("AX", a), s.__setitem__("C", b)),
                     use="multiply/divide instructions", chip="q3v0t66"))
    R.append(Routine(171, "mulue", "call", "A, X", "AX", "", "keep", model=mulu_model,
                     pairs=lambda rng: pairs_of(B_EDGE[::2], rng, 10, 8),
                     setup=lambda s, rng, a, b: (s.__setitem__("A", a), s.__setitem__("X", b)),
                     use="multiply/divide instructions"))
    R.append(Routine(172, "divuwe", "call", "AX, C", "AX (quotient), C (remainder)", "", "keep",
                     model=divuw_model,
                     pairs=lambda rng: [(a, b) for a in W_EDGE[::2] for b in B_EDGE[::2]],
                     setup=lambda s, rng, a, b: (s.__setitem__("AX", a), s.__setitem__("C", b)),
                     use="multiply/divide instructions"))
    # Frame helpers, against the inline sequences of the prologue and epilogue.
    R.append(Routine(121, "cprep", "callt", "AX (frame size s)", "SP - s, HL = AX = new SP", "",
                     "free", twin="cprep", pairs=lambda rng: [(s_, None) for s_ in
                                                                          range(0, 32, 2)] * 2,
                     setup=lambda s, rng, a, b: None, use="frames"))
    R.append(Routine(122, "cdisp", "callt", "AX (frame size s), HL", "SP = AX = HL + s", "",
                     "free", twin="cdisp", pairs=lambda rng: [(s_, None) for s_ in
                                                              range(0, 24, 2)] * 3,
                     setup=lambda s, rng, a, b: None, use="frames"))
    # Register-variable and first-parameter helpers, against the prologue and epilogue code.
    def kreg(i):
        return f"_@KREG{2 * i:02d}"

    def any_state(s, rng, a, b):
        pass

    def room(n):
        return ["MOVW\tAX, SP", f"SUBW\tAX, #{n}", "MOVW\tSP, AX"]
    cases = lambda rng: [(None, None)] * 24  # noqa: E731
    for base, kind, masks in ((204, "n", ((2, 0x01), (4, 0x03), (6, 0x07), (8, 0x0F), (10, 0x1F),
                                        (12, 0x3F), (14, 0x7F), (16, 0xFF))),
                              (220, "p", ((4, 0x81), (6, 0x83), (8, 0x87), (10, 0x8F), (12, 0x9F),
                                          (14, 0xBF)))):
        for nn, mask in masks:
            ws = [i for i in range(8) if mask >> i & 1]
            save = []
            for i in ws:
                save += [f"MOVW\tAX, {kreg(i)}", "PUSH\tAX"]
            restore = []
            for i in reversed(ws):
                restore += ["POP\tAX", f"MOVW\t{kreg(i)}, AX"]
            names = ", ".join(kreg(i) for i in ws)
            num = (base + nn // 2 - 1) if kind == "n" else base + nn // 2 - 2
            slot = 32 if nn < 14 else 48  # the inline code of seven or eight words
            R.append(Routine(num, f"krs{kind}{nn:02d}", "call", names, f"the words pushed, AX",
                             "", "free", twin=save, pairs=cases, setup=any_state, use="prologues",
                             slot=slot))
            R.append(Routine(num + 8 if kind == "n" else num + 6, f"krl{kind}{nn:02d}", "call",
                             "the words on the stack", f"{names}, AX, the words popped", "", "free",
                             twin=restore, prefix=room(nn), pairs=cases, setup=any_state,
                             use="epilogues", slot=slot))
    R.append(Routine(200, "krsb", "callt", "A, X, _@KREG12", "AX, _@KREG12, the word pushed", "",
                     "all", twin=["XCH\tA, X", "XCH\tA, _@KREG12", "PUSH\tAX"], pairs=cases,
                     setup=any_state, use="prologues"))
    R.append(Routine(202, "krsw", "callt", "AX, _@KREG12-13", "AX, _@KREG12-13, the word pushed", "",
                     "all", twin=["XCH\tA, X", "XCH\tA, _@KREG12", "XCH\tA, X", "XCH\tA, _@KREG13",
                                  "PUSH\tAX"], pairs=cases, setup=any_state, use="prologues"))
    R.append(Routine(201, "krlb", "callt", "the word on the stack", "AX, _@KREG12, the word popped",
                     "", "free", twin=["POP\tAX", "MOV\t_@KREG12, A"], prefix=room(2), pairs=cases,
                     setup=any_state, use="epilogues"))
    R.append(Routine(203, "krlw", "callt", "the word on the stack", "AX, _@KREG12-13, the word popped",
                     "", "free", twin=["POP\tAX", "MOVW\t_@KREG12, AX"], prefix=room(2), pairs=cases,
                     setup=any_state, use="epilogues"))
    R.append(Routine(249, "cprep2", "callt", "DE (code word), AX, BC", "the frame, HL = AX = frame pointer",
                     "DE", "free", twin="cprep2", pairs=compact_configs, setup=any_state,
                     use="prologues", slot=128))
    R.append(Routine(250, "cdisp2", "callt", "AX (code word), the frame", "SP, the words restored, HL",
                     "AX", "free", twin="cdisp2", pairs=compact_configs, setup=any_state,
                     use="epilogues", slot=160))
    # Word increment and decrement through HL.
    def whl(d):
        def m(s):
            v = (int.from_bytes(s.mem_at(s["HL"], 2), "little") + d) & 0xFFFF
            s.set_mem(s["HL"], v.to_bytes(2, "little"))
            s["AX"] = v
        return m

    def whl_setup(s, rng, a, b):
        s["HL"] = MEMA + 2 + rng.randrange(9)
        s.set_mem(s["HL"], a.to_bytes(2, "little"))
    for num, nm, d in ((162, "incwhl", 1), (163, "decwhl", -1)):
        R.append(Routine(num, nm, "callt", "[HL] (word)", "[HL], AX = the new word", "", "keep",
                         model=whl(d), pairs=lambda rng: singles(W_EDGE, rng, 30, 16),
                         setup=whl_setup, use="static-model increments"))
    # Decimal conversions.
    def bcd_digits(v, n):
        return sum(((v // 10 ** i) % 10) << (4 * i) for i in range(n))

    def bcd_value(v, n):
        return sum(((v >> (4 * i)) & 0xF) * 10 ** i for i in range(n))
    byte_cases = lambda rng: [(a, None) for a in range(256)]  # noqa: E731
    word_cases = lambda rng: ([(a, None) for a in W_EDGE + [9999, 10000, 19999, 65535, 0x9999, 0x1234]]  # noqa: E731
                              + [(rng.getrandbits(16), None) for _ in range(150)])
    for num, nm, inp, out, f, cases in (
            (124, "bcdtob", "A", "A", lambda s: s.__setitem__("A", bcd_value(s["A"], 2) & 0xFF), byte_cases),
            (170, "bbcd", "A", "A", lambda s: s.__setitem__("A", bcd_digits(s["A"], 2)), byte_cases),
            (125, "btobcd", "A", "AX", lambda s: s.__setitem__("AX", bcd_digits(s["A"], 3)), byte_cases),
            (126, "bcdtow", "AX", "AX", lambda s: s.__setitem__("AX", bcd_value(s["AX"], 4) & 0xFFFF), word_cases),
            (127, "wtobcd", "AX", "AX", lambda s: s.__setitem__("AX", bcd_digits(s["AX"], 4)), word_cases)):
        R.append(Routine(num, nm, "call", inp, out, model=f, pairs=cases,
                         setup=lambda s, rng, a, b, w=inp: s.__setitem__(w, a),
                         use="decimal intrinsics"))
    # Banked calls: run by the start-up check on the banked device (banks/*.asm).
    none = lambda rng: []  # noqa: E731
    for num, nm, form, reads in ((123, "fcall", "callt", "HL (address), E (bank), AX, BC"),
                                 (173, "fcalle", "call", "HL (address), E (bank), AX, BC"),
                                 (251, "bcall", "callt", "HL (address), E (bank), AX, BC"),
                                 (252, "bcals", "callt", "HL (address in this bank), AX, BC"),
                                 (253, "bcalle", "call", "HL (address), E (bank), AX, BC"),
                                 (254, "bcalse", "call", "HL (address in this bank), AX, BC")):
        R.append(Routine(num, nm, form, reads, "the function's BC, DE and flags", "AX, DE, HL",
                         pairs=none, use="banked calls"))
    return R


# ---- binary32 on the host, with the flush rule: subnormal inputs and results are zeros of
# their sign.

F_EDGE = [0x00000000, 0x80000000, 0x00000001, 0x807FFFFF, 0x00800000, 0x80800000, 0x00800001,
          0x3F800000, 0xBF800000, 0x3F7FFFFF, 0x3F800001, 0x3FC00000, 0x40000000, 0xC0400000,
          0x4B000000, 0x4B7FFFFF, 0x4F000000, 0xCF000000, 0x4F800000, 0x33800000, 0x7F7FFFFF,
          0xFF7FFFFF, 0x7F800000, 0xFF800000, 0x7FC00000, 0x7F800001, 0xFFC00000, 0x3EAAAAAB]


def f_exp(b):
    return (b >> 23) & 0xFF


def f_nan(b):
    return f_exp(b) == 0xFF and b & 0x7FFFFF != 0


def f_zero(b):
    """Zero under the flush rule (zeros and subnormals)."""
    return f_exp(b) == 0


def f_value(b):
    """The value of a finite, non-zero float as a fraction."""
    from fractions import Fraction
    e, m = f_exp(b), (b & 0x7FFFFF) | 0x800000
    v = Fraction(m) * Fraction(2) ** (e - 150)
    return -v if b >> 31 else v


def f_order(b):
    """None for a NaN, else a number with the float's order (all zeros equal)."""
    if f_nan(b):
        return None
    if f_zero(b):
        return 0
    if f_exp(b) == 0xFF:
        return float("-inf") if b >> 31 else float("inf")
    return f_value(b)


def fcmp_model(s):
    a, b = s.long("RTARG0"), s.word("RTARG4") | s["AX"] << 16
    x, y = f_order(a), f_order(b)
    if x is None or y is None:
        s.set_flags(z=False, cy=False)
    else:
        s.set_flags(z=x == y, cy=x < y)


def frev_model(s):
    a = s.long("RTARG0")
    if f_zero(a):
        a &= 0x80000000
    s.set_long("RTARG0", a ^ 0x80000000)


def fnot_model(s):
    v = 1 if f_zero(s.long("RTARG0")) else 0
    s.set_long("RTARG0", v)
    s["AX"] = v


def f_round(v):
    """A non-zero fraction rounded to binary32 (nearest even), with the flush rule."""
    from fractions import Fraction
    sign = 0x80000000 if v < 0 else 0
    v = abs(v)
    e = v.numerator.bit_length() - v.denominator.bit_length()
    if Fraction(2) ** e > v:
        e -= 1
    q = v / Fraction(2) ** (e - 23)
    n = q.numerator // q.denominator
    rem = q - n
    if rem > Fraction(1, 2) or (rem == Fraction(1, 2) and n & 1):
        n += 1
    if n == 1 << 24:
        n >>= 1
        e += 1
    biased = e + 127
    if biased >= 255:
        return sign | 0x7F800000
    if biased <= 0:
        return sign
    return sign | biased << 23 | (n & 0x7FFFFF)


def f_add(a, b):
    """a + b of two binary32 bit patterns, as the library computes it."""
    if f_nan(a):
        return a | 0x400000
    if f_nan(b):
        return b | 0x400000
    ia, ib = f_exp(a) == 0xFF, f_exp(b) == 0xFF
    if ia and ib:
        return a if (a ^ b) >> 31 == 0 else 0x7FC00000
    if ia:
        return a
    if ib:
        return b
    za, zb = f_zero(a), f_zero(b)
    if za and zb:
        return a & b & 0x80000000
    if za:
        return b
    if zb:
        return a
    v = f_value(a) + f_value(b)
    return f_round(v) if v != 0 else 0


def f_mul(a, b):
    if f_nan(a):
        return a | 0x400000
    if f_nan(b):
        return b | 0x400000
    sign = (a ^ b) & 0x80000000
    ia, ib, za, zb = f_exp(a) == 0xFF, f_exp(b) == 0xFF, f_zero(a), f_zero(b)
    if (ia and zb) or (ib and za):
        return 0x7FC00000
    if ia or ib:
        return sign | 0x7F800000
    if za or zb:
        return sign
    return f_round(f_value(a) * f_value(b))


def f_div(a, b):
    if f_nan(a):
        return a | 0x400000
    if f_nan(b):
        return b | 0x400000
    sign = (a ^ b) & 0x80000000
    ia, ib, za, zb = f_exp(a) == 0xFF, f_exp(b) == 0xFF, f_zero(a), f_zero(b)
    if (ia and ib) or (za and zb):
        return 0x7FC00000
    if ia or zb:
        return sign | 0x7F800000
    if ib or za:
        return sign
    return f_round(f_value(a) / f_value(b))


def f_tol(b, signed):
    """Truncation toward zero with saturation; a NaN gives 0."""
    if f_nan(b) or f_zero(b):
        return 0
    lo, hi = (-1 << 31, (1 << 31) - 1) if signed else (0, (1 << 32) - 1)
    if f_exp(b) == 0xFF:
        v = hi if b >> 31 == 0 else lo
    else:
        x = f_value(b)
        v = abs(x.numerator) // x.denominator * (-1 if x < 0 else 1)
        v = max(lo, min(hi, v))
    return v & 0xFFFFFFFF


def l_tof(v, signed):
    v = sx(v, 32) if signed else v
    return f_round(v) if v else 0


def f_op_model(f):
    def m(s):
        s.set_long("RTARG0", f(s.long("RTARG0"), s.word("RTARG4") | s["AX"] << 16))
    return m


def f_un_model(f):
    def m(s):
        s.set_long("RTARG0", f(s.long("RTARG0")))
    return m


def f_pairs(rng, n):
    out = [(a, b) for a in F_EDGE for b in F_EDGE]
    for _ in range(n):
        a = rng.getrandbits(32)
        if rng.randrange(2):
            # Near exponents: alignment, cancellation and rounding carries.
            e = max(1, min(254, f_exp(a) + rng.randrange(-30, 31)))
            b = (rng.getrandbits(1) << 31) | (e << 23) | rng.getrandbits(23)
        else:
            b = rng.getrandbits(32)
        out.append((a, b))
    return out


def f_conv_cases(rng):
    """Floats around the integer range: every exponent from 2^-1 to 2^33, both signs."""
    out = [(a, None) for a in F_EDGE]
    for e in range(126, 161):
        for _ in range(40):
            out.append(((rng.getrandbits(1) << 31) | (e << 23) | rng.getrandbits(23), None))
    out += [(rng.getrandbits(32), None) for _ in range(500)]
    return out


# ---- the compact frame set-up: a code word and the inline prologue and epilogue it stands for

FP_KINDS = {0: ([], []), 0x40: (["PUSH\tAX"], ["POP\tAX"]),
            0xC0: (["PUSH\tBC", "PUSH\tAX"], ["POP\tAX", "POP\tAX"]),
            0x840: (["XCH\tA, X", "XCH\tA, _@KREG12", "XCH\tA, X", "XCH\tA, _@KREG13", "PUSH\tAX"],
                    ["POP\tAX", "MOVW\t_@KREG12, AX"]),
            0x8C0: (["XCH\tA, X", "XCH\tA, _@KREG12", "XCH\tA, X", "XCH\tA, _@KREG13", "PUSH\tAX",
                     "MOVW\tAX, _@KREG14", "PUSH\tAX", "MOVW\tAX, BC", "MOVW\t_@KREG14, AX"],
                    ["POP\tAX", "MOVW\t_@KREG14, AX", "POP\tAX", "MOVW\t_@KREG12, AX"])}
FP_BYTES = {0: 0, 0x40: 2, 0xC0: 4, 0x840: 2, 0x8C0: 4}


def compact_configs(rng):
    out = [(fp, n, k12, k14, s, load) for fp in FP_KINDS for n in (0, 1, 3, 6)
           for (k12, k14) in ((0, 0), (1, 1)) for s in (0, 6) for load in (0,)]
    out += [(rng.choice(list(FP_KINDS)), rng.randrange(7), rng.randrange(2), rng.randrange(2),
             2 * rng.randrange(11), rng.choice((0, 0x4000, 0xC000))) for _ in range(60)]
    return [(c, None) for c in out]


def compact_code(cfg):
    fp, n, k12, k14, s, load = cfg
    return s // 2 | fp | n << 8 | k12 << 12 | k14 << 13 | load


def frame_bytes(cfg):
    fp, n, k12, k14, s, load = cfg
    return 2 + FP_BYTES[fp] + 2 * (n + k12 + k14) + s


def compact_words(cfg):
    fp, n, k12, k14, s, load = cfg
    return [f"_@KREG{2 * i:02d}" for i in range(n)] + ["_@KREG12"] * k12 + ["_@KREG14"] * k14


def compact_prologue(cfg):
    fp, n, k12, k14, s, load = cfg
    seq = ["PUSH\tHL"] + FP_KINDS[fp][0]
    for w in compact_words(cfg):
        seq += [f"MOVW\tAX, {w}", "PUSH\tAX"]
    seq += ["MOVW\tAX, SP", f"SUBW\tAX, #{s}", "MOVW\tSP, AX", "MOVW\tHL, AX"]
    b = frame_bytes(cfg)
    if load:
        seq += [f"MOV\tA, [HL+{b}]", "XCH\tA, X", f"MOV\tA, [HL+{b + 1}]",
                "MOVW\t_@KREG14, AX" if load == 0x4000 else "MOVW\tHL, AX"]
    return seq


def compact_epilogue(cfg):
    fp, n, k12, k14, s, load = cfg
    seq = ["POP\tAX"] * (s // 2)
    for w in reversed(compact_words(cfg)):
        seq += ["POP\tAX", f"MOVW\t{w}, AX"]
    return seq + FP_KINDS[fp][1] + ["POP\tHL"]


# ---- narrow conversions, with values computed by the host's own float arithmetic


def bits_of(x):
    return struct.unpack("<I", struct.pack("<f", x))[0]


NARROW_EDGE = [bits_of(x) for x in (
    0.0, -0.0, 0.5, -0.5, 0.999, 1.0, -1.0, 1.5, -1.5, 126.5, 127.0, 127.99, 128.0, 128.5,
    -127.5, -128.0, -128.5, -129.0, 254.9, 255.0, 255.5, 256.0, 257.0, -255.0, -256.0,
    32766.5, 32767.0, 32767.5, 32768.0, 32769.0, -32767.0, -32768.0, -32768.5, -32769.0,
    65534.5, 65535.0, 65535.5, 65536.0, 65537.0, -65535.0, -65536.0, 1e6, -1e6, 1e10, -1e10,
    2147483520.0, 2147483648.0, -2147483648.0, -2147483904.0, 4294967040.0, 4294967296.0,
    float("inf"), float("-inf"))] + [0x7FC00000, 0xFFC00001, 0x7F800001, 0x00000001, 0x807FFFFF]


def host_float(b):
    return struct.unpack("<f", struct.pack("<I", b))[0]


def host_tol(b, unsigned):
    """Float to long as the generated code converts: truncation toward zero, saturation, a
    NaN and a subnormal give 0; unsigned only for values that are not negative."""
    x = host_float(b)
    if math.isnan(x) or abs(x) < 2.0 ** -126:
        return 0
    if unsigned and x >= 0:
        return min(int(x), 0xFFFFFFFF) if x != float("inf") else 0xFFFFFFFF
    if math.isinf(x):
        return 0x7FFFFFFF if x > 0 else 0x80000000
    return max(-2 ** 31, min(2 ** 31 - 1, math.trunc(x))) & 0xFFFFFFFF


def narrow(bits, signed):
    """The low `bits` of a long, extended to a long by the type's sign."""
    def f(v):
        v &= (1 << bits) - 1
        return sx(v, bits) & 0xFFFFFFFF if signed else v
    return f


def narrow_to_float(bits, signed):
    """_@RTARG0 (char) or _@RTARG0-1 (int) as a float, exact as the host converts it."""
    def m(s):
        v = s["RTARG0"] if bits == 8 else s.word("RTARG0")
        s.set_long("RTARG0", bits_of(float(sx(v, bits) if signed else v)))
    return m


def narrow_in(bits):
    def f(s, rng, a, b):
        s["RTARG0"] = a & 0xFF
        if bits == 16:
            s["RTARG1"] = a >> 8
    return f


def float_routines():
    F2 = "_@RTARG0-3, _@RTARG4-5, AX"
    to_narrow = [(269, "ftocs", False, 8, True), (275, "ftocu", True, 8, False),
                 (268, "ftois", False, 16, True), (274, "ftoiu", True, 16, False),
                 (276, "ftob", False, 1, False)]
    from_narrow = [(272, "cstof", 8, True), (279, "cutof", 8, False), (271, "istof", 16, True),
                   (278, "iutof", 16, False)]
    return [
        Routine(num, nm, "call", "_@RTARG0-3", "_@RTARG0-3",
                model=f_un_model(lambda a, u=u, f=narrow(bits, signed): f(host_tol(a, u))),
                pairs=lambda rng: [(a, None) for a in NARROW_EDGE] + f_conv_cases(rng),
                setup=long_in, use="conversions")
        for num, nm, u, bits, signed in to_narrow
    ] + [
        Routine(num, nm, "call", "_@RTARG0" if bits == 8 else "_@RTARG0-1", "_@RTARG0-3",
                model=narrow_to_float(bits, signed),
                pairs=lambda rng, bits=bits: singles(B_EDGE if bits == 8 else W_EDGE, rng, 40, bits),
                setup=narrow_in(bits), use="conversions")
        for num, nm, bits, signed in from_narrow
    ] + [
        Routine(280, "btof", "call", "A (bit 0)", "_@RTARG0-3",
                model=lambda s: s.set_long("RTARG0", 0x3F800000 if s["A"] & 1 else 0),
                pairs=lambda rng: singles(B_EDGE, rng, 10, 8),
                setup=lambda s, rng, a, b: s.__setitem__("A", a), use="conversions"),
        Routine(265, "fand", "call", F2, "AX, _@RTARG0-3", "_@RTARG4-5",
                model=logic_model(lambda s: s.long("RTARG0"),
                                  lambda s: s.word("RTARG4") | s["AX"] << 16,
                                  lambda a, b: not f_zero(a) and not f_zero(b)),
                pairs=lambda rng: f_pairs(rng, 200), setup=long_in, use="logical operators"),
        Routine(266, "for", "call", F2, "AX, _@RTARG0-3", "_@RTARG4-5",
                model=logic_model(lambda s: s.long("RTARG0"),
                                  lambda s: s.word("RTARG4") | s["AX"] << 16,
                                  lambda a, b: not f_zero(a) or not f_zero(b)),
                pairs=lambda rng: f_pairs(rng, 200), setup=long_in, use="logical operators"),
    ] + [
        Routine(257, "frev", "call", "_@RTARG0-3", "_@RTARG0-3", model=frev_model,
                pairs=lambda rng: [(a, None) for a in F_EDGE] + [(rng.getrandbits(32), None)
                                                                 for _ in range(200)],
                setup=long_in, use="unary operators"),
        Routine(258, "fnot", "call", "_@RTARG0-3", "AX, _@RTARG0-3", model=fnot_model,
                pairs=lambda rng: [(a, None) for a in F_EDGE] + [(rng.getrandbits(32), None)
                                                                 for _ in range(200)],
                setup=long_in, use="unary operators"),
        Routine(262, "fadd", "call", F2, "_@RTARG0-3", "_@RTARG4-5, AX", model=f_op_model(f_add),
                pairs=lambda rng: f_pairs(rng, 20000), setup=long_in, use="arithmetic"),
        Routine(263, "fsub", "call", F2, "_@RTARG0-3", "_@RTARG4-5, AX",
                model=f_op_model(lambda a, b: f_add(a, b ^ 0x80000000)),
                pairs=lambda rng: f_pairs(rng, 20000), setup=long_in, use="arithmetic"),
        Routine(259, "fmul", "call", F2, "_@RTARG0-3", "_@RTARG4-5, AX", model=f_op_model(f_mul),
                pairs=lambda rng: f_pairs(rng, 20000), setup=long_in, use="arithmetic"),
        Routine(260, "fdiv", "call", F2, "_@RTARG0-3", "_@RTARG4-5, AX", model=f_op_model(f_div),
                pairs=lambda rng: f_pairs(rng, 20000), setup=long_in, use="arithmetic"),
        Routine(267, "ftols", "call", "_@RTARG0-3", "_@RTARG0-3",
                model=f_un_model(lambda a: f_tol(a, True)),
                pairs=lambda rng: f_conv_cases(rng), setup=long_in, use="conversions"),
        Routine(273, "ftolu", "call", "_@RTARG0-3", "_@RTARG0-3",
                model=f_un_model(lambda a: f_tol(a, False)),
                pairs=lambda rng: f_conv_cases(rng), setup=long_in, use="conversions"),
        Routine(270, "lstof", "call", "_@RTARG0-3", "_@RTARG0-3",
                model=f_un_model(lambda a: l_tof(a, True)),
                pairs=lambda rng: singles(L_EDGE, rng, 3000, 32), setup=long_in, use="conversions"),
        Routine(277, "lutof", "call", "_@RTARG0-3", "_@RTARG0-3",
                model=f_un_model(lambda a: l_tof(a, False)),
                pairs=lambda rng: singles(L_EDGE, rng, 3000, 32) + [(0xFFFFFF80 + i, None) for i in range(128)],
                setup=long_in, use="conversions"),
        Routine(255, "finc", "call", "_@RTARG0-3", "_@RTARG0-3",
                model=f_un_model(lambda a: f_add(a, 0x3F800000)),
                pairs=lambda rng: [(a, None) for a in F_EDGE] + [(rng.getrandbits(32), None)
                                                                 for _ in range(2000)],
                setup=long_in, use="unary operators"),
        Routine(256, "fdec", "call", "_@RTARG0-3", "_@RTARG0-3",
                model=f_un_model(lambda a: f_add(a, 0xBF800000)),
                pairs=lambda rng: [(a, None) for a in F_EDGE] + [(rng.getrandbits(32), None)
                                                                 for _ in range(2000)],
                setup=long_in, use="unary operators"),
        Routine(264, "fcmp", "call", F2, "CY, Z", "", "cz", model=fcmp_model,
                pairs=lambda rng: f_pairs(rng, 20000), setup=long_in, use="compares"),
    ]

