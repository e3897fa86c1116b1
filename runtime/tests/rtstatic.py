"""The static model's run-time routines (cl0sm.lib) as data, in the form of rtcases.py.

Operands of the static model travel in registers: byte routines take the left operand in C
and the right one in A, word routines BC and AX; the work areas are only the common area
_@KREG00-15 and the parameter area _@NRAT00-07. Routines whose contract is the one of the
normal library are taken from its table.
"""
import rtcases
from rtcases import B_EDGE, W_EDGE, Routine, div_model, pairs_of, sx
from rtsim import MEMA, TSTK

# Normal-library routines that the static library holds unchanged.
SHARED = (124, 125, 126, 127, 128, 141, 142, 144, 146, 148, 149, 150, 151, 154, 155, 157, 158,
          162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172)


def regs_in(left, right):
    def f(s, rng, a, b):
        s[left], s[right] = a, b
    return f


def reg_op(left, right, f):
    def m(s):
        s[right] = f(s[left], s[right])
    return m


def reg_cmp(left, right, bits):
    def m(s):
        a, b = sx(s[left], bits), sx(s[right], bits)
        s.set_flags(z=a == b, cy=a < b)
    return m


def tableh_cases(rng):
    """(A, min, max) packed as A | min << 8 | max << 16: below, at and above both ends,
    min = max, empty ranges, 0 and 255."""
    out = []
    for lo, hi in ((0, 0), (0, 255), (0, 5), (1, 9), (5, 5), (7, 3), (0x7F, 0x80), (0x80, 0xFE),
                   (250, 255), (255, 255), (1, 254)):
        near = {(lo - 1) & 0xFF, (lo + 1) & 0xFF, (hi - 1) & 0xFF, (hi + 1) & 0xFF}
        for a in sorted({0, 255, lo, hi} | near):
            out.append(a | lo << 8 | hi << 16)
    for _ in range(40):
        lo = rng.randrange(256)
        hi = min(255, lo + rng.randrange(12)) if rng.randrange(2) else rng.randrange(256)
        out.append(rng.randrange(256) | lo << 8 | hi << 16)
    return [(v, None) for v in out]


def tableh_entry(a, lo, hi):
    return a - lo + 1 if lo <= a <= hi else 0


def tableh_setup(s, rng, v, b):
    a, lo, hi = v & 0xFF, v >> 8 & 0xFF, v >> 16
    s["A"], s["C"], s["B"] = a, lo, hi
    k = tableh_entry(a, lo, hi)
    # The entry read lies in the memory window; so does the whole table when it is short.
    if k <= 5:
        s["HL"] = MEMA + rng.randrange(15 - 2 * k)
    else:
        s["HL"] = (MEMA + rng.randrange(15) - 2 * k) & 0xFFFF


def tableh_model(s):
    k = tableh_entry(s["A"], s["C"], s["B"])
    at = (s["HL"] + 2 * k) & 0xFFFF
    lo, hi = s.mem_at(at, 2)
    s["AX"] = lo | hi << 8


def byte_at_hl(s, rng, a, b):
    s["HL"] = MEMA + 2 + rng.randrange(11)
    s.mem[s["HL"] - MEMA] = a
    s["A"] = rng.randrange(256)


def copy_model(stores):
    def m(s):
        for reg, home in stores:
            if len(reg) == 2:
                s.set_word(home, s[reg])
            else:
                s[home] = s[reg]
    return m


def kreg(i):
    return f"_@KREG{i:02d}"


def keep_ax(want, before):
    want["AX"] = before["AX"]


def room(n):
    """n bytes of canaries on the stack to be popped, every register and flag kept (the
    blocks start with SP at TSTK)."""
    return [f"MOVW\tSP, #0{TSTK - n:04X}H"]


NONE = lambda rng: [(None, None)] * 24  # noqa: E731
COPIES = (
    (174, "nrcp2", "callt", (("A", "NRAT00"), ("B", "NRAT01"))),
    (175, "nrcp3", "callt", (("A", "NRAT05"), ("B", "NRAT06"), ("H", "NRAT07"))),
    (176, "nrip2", "callt", (("AX", "NRAT00"), ("BC", "NRAT02"))),
    (177, "nrip3", "callt", (("AX", "NRAT02"), ("BC", "NRAT04"), ("HL", "NRAT06"))),
    (180, "krcp2", "callt", (("A", "KREG15"), ("B", "KREG14"))),
    (181, "krcp3", "callt", (("A", "KREG15"), ("B", "KREG14"), ("H", "KREG13"))),
    (182, "krip2", "callt", (("AX", "KREG14"), ("BC", "KREG12"))),
    (183, "krip3", "callt", (("AX", "KREG14"), ("BC", "KREG12"), ("HL", "KREG10"))),
    (232, "nkrc3", "call", (("A", "NRAT06"), ("B", "NRAT07"), ("H", "KREG15"))),
    (233, "nkri31", "call", (("AX", "NRAT04"), ("BC", "NRAT06"), ("HL", "KREG14"))),
    (234, "nkri32", "call", (("AX", "NRAT06"), ("BC", "KREG14"), ("HL", "KREG12"))),
)
NRAT_WORDS = ("_@NRAT00", "_@NRAT02", "_@NRAT04", "_@NRAT06")


def routines():
    R = []
    div = div_model
    for num, nm, f in ((5, "cumul", lambda a, b: (a * b) & 0xFF),
                       (6, "cudiv", div(8, False, False)), (7, "curem", div(8, False, True)),
                       (24, "csdiv", div(8, True, False)), (25, "csrem", div(8, True, True))):
        R.append(Routine(num, nm, "call", "C, A", "A", "C", model=reg_op("C", "A", f),
                         pairs=lambda rng: pairs_of(B_EDGE, rng, 60, 8), setup=regs_in("C", "A"),
                         use="arithmetic"))
    R.append(Routine(30, "cscmp", "call", "C, A", "CY, Z", "", "cz", model=reg_cmp("C", "A", 8),
                     pairs=lambda rng: pairs_of(B_EDGE, rng, 60, 8), setup=regs_in("C", "A"),
                     use="compares, switch"))
    for num, nm, f in ((41, "iumul", lambda a, b: (a * b) & 0xFFFF),
                       (42, "iudiv", div(16, False, False)), (43, "iurem", div(16, False, True)),
                       (60, "isdiv", div(16, True, False)), (61, "isrem", div(16, True, True))):
        R.append(Routine(num, nm, "call", "BC, AX", "AX", "BC", model=reg_op("BC", "AX", f),
                         pairs=lambda rng: pairs_of(W_EDGE, rng, 60, 16), setup=regs_in("BC", "AX"),
                         use="arithmetic"))
    R.append(Routine(66, "iscmp", "call", "BC, AX", "CY, Z", "", "cz",
                     model=reg_cmp("BC", "AX", 16),
                     pairs=lambda rng: pairs_of(W_EDGE, rng, 60, 16), setup=regs_in("BC", "AX"),
                     use="compares, switch"))
    R.append(Routine(159, "tableh", "callt", "A (index), C (min), B (max), HL (table)",
                     "AX (the entry)", "BC, HL", model=tableh_model, pairs=tableh_cases,
                     setup=tableh_setup, use="switch"))
    for num, nm, op in ((160, "apinch", "INC"), (161, "apdech", "DEC")):
        R.append(Routine(num, nm, "callt", "as the sequence", "as the sequence", "", "all",
                         twin=["MOV\tA, [HL]", f"{op}\tA", "XCH\tA, [HL]"],
                         pairs=lambda rng: [(v, None) for v in B_EDGE] * 2, setup=byte_at_hl,
                         use="increment, decrement"))
    # Copies of the register parameters to their homes.
    for num, nm, form, stores in COPIES:
        homes = ", ".join(f"{r} to _@{h}" for r, h in stores)
        R.append(Routine(num, nm, form, "A/AX, B/BC, H/HL", homes, "", "keep",
                         model=copy_model(stores), pairs=NONE, setup=lambda *a: None,
                         use="parameters"))
    # Common-area saves and restores of the top n bytes, against the inline code.
    for n in range(2, 17, 2):
        idx = list(range(16 - n, 16, 2))
        words = f"{kreg(16 - n)}-15"
        save = []
        for i in idx:
            save += [f"MOVW\tAX, {kreg(i)}", "PUSH\tAX"]
        load = []
        for i in reversed(idx):
            load += ["POP\tAX", f"MOVW\t{kreg(i)}, AX"]
        k = n // 2 - 1
        R.append(Routine(184 + k, f"krs{n:02d}", "call", words, f"the {n} bytes pushed", "", "all",
                         twin=save, twin_fix=keep_ax, pairs=NONE, setup=lambda *a: None,
                         use="prologues"))
        R.append(Routine(192 + k, f"krl{n:02d}", "call", f"the {n} bytes on the stack",
                         f"{words}, the bytes popped", "", "all", twin=load, prefix=room(n),
                         twin_fix=keep_ax, pairs=NONE, setup=lambda *a: None,
                         use="epilogues"))
        if n >= 4:
            R.append(Routine(234 + k, f"krs{n:02d}i", "call", words, f"the {n} bytes pushed",
                             "AX, BC", "all", twin=save, pairs=NONE, setup=lambda *a: None,
                             use="interrupt prologues"))
            R.append(Routine(241 + k, f"krl{n:02d}i", "call", f"the {n} bytes on the stack",
                             f"{words}, the bytes popped", "AX, BC", "all", twin=load,
                             prefix=room(n), pairs=NONE, setup=lambda *a: None,
                             use="interrupt epilogues"))
    save = ["PUSH\tHL"]
    for w in NRAT_WORDS:
        save += [f"MOVW\tAX, {w}", "PUSH\tAX"]
    load = []
    for w in reversed(NRAT_WORDS):
        load += ["POP\tAX", f"MOVW\t{w}, AX"]
    R.append(Routine(178, "nrsave", "callt", "HL, _@NRAT00-07", "the 10 bytes pushed", "AX, BC",
                     twin=save, pairs=NONE, setup=lambda *a: None, use="interrupt prologues"))
    R.append(Routine(179, "nrload", "callt", "the 10 bytes on the stack",
                     "_@NRAT00-07, HL, the bytes popped", "AX, BC", twin=load + ["POP\tHL"],
                     prefix=room(10), pairs=NONE, setup=lambda *a: None,
                     use="interrupt epilogues"))
    shared = [r for r in rtcases.routines() if r.num in SHARED]
    return R + shared


def round_trips():
    """Pairs that must leave everything as it was: a save and its restore."""
    return [Routine(178, "nrsave", "callt", "", "", "AX, BC",
                    block=["CALLT\t[@@nrsave]", "CALLT\t[@@nrload]"], twin=["NOP"], pairs=NONE,
                    setup=lambda *a: None)]
