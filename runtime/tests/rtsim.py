"""Running generated test drivers for the run-time library on q3vsim.

A batch is one assembled driver program: a table of cases in ROM, each the whole machine
state a routine may see (the registers of all four banks, the work areas (40 bytes; 24 in
the static model), a memory window for pointer arguments, the stack around SP and the
PSW), and for each case a
code block that calls the routine (or runs the inline sequence it stands for) and jumps
back. The driver loads the state, runs the block, and stores the state it finds afterwards
into RAM; the host reads it back with --dump and compares it with what it expects.

The drivers run on a test device laid out for them (32K ROM, 32K RAM, no MULU/DIVUW), linked
with the real start-up module and libraries.
"""
import os
import random
import subprocess
import tempfile

TEST_DEVICE = """\
# Test-only device for the run-time library drivers: large ROM and RAM, instruction set 0.
chip     Q3V0T64
name     Q3V0T64
version  1.00
code     0x2F64
isa      0
mem rom       0x0000 0x7FFF
mem ram       0x8000 0xFEFF
mem limit     0x0000 0x7FFF
mem sfrarea   0xFF00 0xFFFF
mem sfrrange  0xFF00 0xFFFF
mem callt     0x0040 0x007F
mem callf     0x0800 0x0FFF
mem saddr     0xFE20 0xFF1F
mem saddr2    0xFE20 0xFF1F
sfr P0      0xFF00 byte bit=rw byte=rw bits=rw
value ROMSIZE 0x8000 0x0000 0x0000 0x0000
"""
CHIP = "q3v0t64"
# The same layout with the multiply and divide instructions (instruction set 2), for running
# @@mulu and @@divuw against MULU and DIVUW themselves.
CHIP_MULDIV = "q3v0t66"

# RAM of the driver (fixed addresses).
MEMA = 0x8000  # 16-byte window for pointer arguments
VARS = 0x8010
STG = 0x8020  # staged register image, 32 bytes
SNAP = 0x8040  # register image after the block, 32 bytes
DSTK = 0x8100  # the driver's own stack top
TSTK = 0x81F8  # SP when a block starts; the 8 bytes from here are the caller's frame
STKLO = TSTK - 32  # stack window kept per case: STKLO .. TSTK + 8
OUTA = 0x8200
REGS = 0xFEE0

CASE_OUT = 1 + 2 + 2 + 32 + 16 + 40  # psw, sp, ax, regs, mem, stack; then the work areas
MAX_CASES = 150
SLOTS = 0x6C00  # block i at SLOTS + slot size * i, so that twin batches jump to the same addresses
SLOT_ROOM = 0x8000 - SLOTS
SLOT_SIZE = 32

FLAG_Z, FLAG_AC, FLAG_CY = 0x40, 0x10, 0x01
FLAGS = FLAG_Z | FLAG_AC | FLAG_CY
REG_NAMES = "XACBEDLH"
PAIRS = {"AX": ("X", "A"), "BC": ("C", "B"), "DE": ("E", "D"), "HL": ("L", "H")}

# The start-up's work areas in their order: _@RTARG0-7, _@NRARG0-3, _@NRAT00-07, _@KREG00-15.
WORK = {}
for i in range(8):
    WORK[f"RTARG{i}"] = i
for i in range(4):
    WORK[f"NRARG{i}"] = 8 + 2 * i
for i in range(8):
    WORK[f"NRAT{i:02d}"] = 16 + i
for i in range(16):
    WORK[f"KREG{i:02d}"] = 24 + i


class Model:
    """A memory model's conventions as the drivers see them: the start-up module and the
    libraries they link with, and the work areas (name: offset from the first, `base`)."""

    def __init__(self, startup, libs, work, size, base):
        self.startup, self.libs, self.work, self.size = startup, libs, work, size
        self.base = "_@" + base
        self.names = {v: k for k, v in work.items()}


NORMAL = Model("s0l.rel", ("cl0.lib", "cl0f.lib"), WORK, 40, "RTARG0")
# The static model has only the parameter work area and the common area.
STATIC = Model("s0sml.rel", ("cl0sm.lib",),
               {**{f"NRAT{i:02d}": i for i in range(8)}, **{f"KREG{i:02d}": 8 + i for i in range(16)}},
               24, "NRAT00")


class State:
    """The machine state one case sets up or leaves behind."""

    def __init__(self, rng, model=NORMAL):
        self.model = model
        self.regs = bytearray(rng.randbytes(32))
        self.work = bytearray(rng.randbytes(model.size))
        self.mem = bytearray(rng.randbytes(16))
        self.stack = bytearray(rng.randbytes(40))
        bank = rng.randrange(4)
        self.psw = (rng.randrange(256) & (0x80 | 0x02 | FLAGS)) | ((bank & 2) << 4) | ((bank & 1) << 3)
        self.sp = TSTK

    def copy(self):
        s = State.__new__(State)
        s.regs, s.work, s.mem, s.stack = (bytearray(x) for x in (self.regs, self.work, self.mem, self.stack))
        s.psw, s.sp, s.model = self.psw, self.sp, self.model
        return s

    @property
    def bank(self):
        return ((self.psw >> 5) & 1) * 2 + ((self.psw >> 3) & 1)

    def _ri(self, name):
        return 0x18 - 8 * self.bank + REG_NAMES.index(name)

    def __getitem__(self, name):
        if name in PAIRS:
            lo, hi = PAIRS[name]
            return self[lo] | self[hi] << 8
        if name in self.model.work:
            return self.work[self.model.work[name]]
        return self.regs[self._ri(name)]

    def __setitem__(self, name, v):
        if name in PAIRS:
            lo, hi = PAIRS[name]
            self[lo], self[hi] = v & 0xFF, (v >> 8) & 0xFF
        elif name in self.model.work:
            self.work[self.model.work[name]] = v & 0xFF
        else:
            self.regs[self._ri(name)] = v & 0xFF

    def word(self, name):
        i = self.model.work[name]
        return self.work[i] | self.work[i + 1] << 8

    def set_word(self, name, v):
        i = self.model.work[name]
        self.work[i], self.work[i + 1] = v & 0xFF, (v >> 8) & 0xFF

    def long(self, name):
        i = self.model.work[name]
        return int.from_bytes(self.work[i:i + 4], "little")

    def set_long(self, name, v):
        i = self.model.work[name]
        self.work[i:i + 4] = (v & 0xFFFFFFFF).to_bytes(4, "little")

    def flag(self, f):
        return 1 if self.psw & f else 0

    def set_flags(self, z=None, ac=None, cy=None):
        for f, v in ((FLAG_Z, z), (FLAG_AC, ac), (FLAG_CY, cy)):
            if v is not None:
                self.psw = (self.psw & ~f) | (f if v else 0)

    def mem_at(self, addr, n):
        return self.mem[addr - MEMA:addr - MEMA + n]

    def set_mem(self, addr, data):
        self.mem[addr - MEMA:addr - MEMA + len(data)] = data

    def in_bytes(self):
        return bytes([self.psw]) + bytes(self.regs) + bytes(self.mem) + bytes(self.stack) + bytes(self.work)


def parse_out(data, model):
    """One output record back into a State (the selected bank's AX from its saved copy)."""
    s = State.__new__(State)
    s.model = model
    s.psw = data[0]
    s.sp = (data[1] | data[2] << 8)
    ax = data[3] | data[4] << 8
    s.regs = bytearray(data[5:37])
    s.mem = bytearray(data[37:53])
    s.stack = bytearray(data[53:93])
    s.work = bytearray(data[93:93 + model.size])
    s["AX"] = ax
    return s


class Tools:
    def __init__(self, bin_dir, lib_dir):
        self.bin, self.lib = os.path.abspath(bin_dir), os.path.abspath(lib_dir)
        self.env = dict(os.environ, SOURCE_DATE_EPOCH="1767225600", TZ="UTC", LC_ALL="C")
        for k in list(self.env):
            if k.endswith("Q3V0"):
                del self.env[k]

    def run(self, argv, cwd, check=True, stdin=None):
        prog = os.path.join(self.bin, argv[0])
        r = subprocess.run([prog] + argv[1:], cwd=cwd, env=self.env, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=300,
                           input=stdin.encode() if stdin else None)
        out = r.stdout.decode("utf-8", "replace")
        if check and r.returncode != 0:
            raise RuntimeError(f"{' '.join(argv)} ended with {r.returncode}:\n{out}")
        return r.returncode, out


# The assembler keeps the names' case, as for the run-time library: callers name routines and
# work areas as the compiler spells them (@@lumul, _@RTARG0, _main).
KEEP_CASE = "-c____a"


class Workdir:
    """A scratch folder with the test device built in it."""

    def __init__(self, tools):
        self.tools = tools
        self.tmp = tempfile.TemporaryDirectory(prefix="q3v-rt-")
        self.dir = self.tmp.name
        for chip, text in ((CHIP, TEST_DEVICE),
                           (CHIP_MULDIV, TEST_DEVICE.replace("Q3V0T64", CHIP_MULDIV.upper())
                            .replace("0x2F64", "0x2F66").replace("isa      0", "isa      2"))):
            with open(os.path.join(self.dir, chip + ".dev"), "w") as f:
                f.write(text)
            tools.run(["q3vdevbuild", "-o", f"d{chip}.q3v", chip + ".dev"], self.dir)

    def path(self, name):
        return os.path.join(self.dir, name)

    def close(self):
        if os.environ.get("Q3V_RT_KEEP"):  # for a look at the drivers of a failed run
            print("kept " + self.dir)
            self.tmp._finalizer.detach()
            return
        self.tmp.cleanup()


def _db_lines(data, per=16):
    for i in range(0, len(data), per):
        yield "\tDB\t" + ", ".join(f"0{b:02X}H" for b in data[i:i + per])


def driver_source(cases, blocks, externs, slot=SLOT_SIZE, model=NORMAL):
    """cases: [(block index, State)]; blocks: [list of instruction lines]."""
    n = len(cases)
    L = [
        "\tNAME\tTDRV",
        "\tPUBLIC\t_main",
        f"\tEXTRN\t{model.base}" + "".join(", " + e for e in sorted(set(externs) - {model.base})),
        f"MEMA\tEQU\t0{MEMA:04X}H",
        f"TSTK\tEQU\t0{TSTK:04X}H",
        "",
        f"DRVRAM\tDSEG\tAT 0{VARS:04X}H",
        "CASEP:\tDS\t2",
        "OUTP:\tDS\t2",
        "NLEFT:\tDS\t2",
        "SAVEAX:\tDS\t2",
        "SAVESP:\tDS\t2",
        f"\tDS\t0{STG - VARS - 10:X}H",
        "STG:\tDS\t32",
        "SNAP:\tDS\t32",
        "",
        "\tCSEG",
        "_main:\tMOVW\tSP, #0%04XH" % DSTK,
        "\tMOVW\tAX, #CASES",
        "\tMOVW\t!CASEP, AX",
        f"\tMOVW\tAX, #0{OUTA:04X}H",
        "\tMOVW\t!OUTP, AX",
        f"\tMOVW\tAX, #{n}",
        "\tMOVW\t!NLEFT, AX",
        "NEXT:\tMOVW\tAX, !CASEP",
        "\tMOVW\tHL, AX",
        "\tINCW\tHL",
        "\tINCW\tHL",
        "\tINCW\tHL",
        "\tMOVW\tDE, #STG",
        "\tMOV\tC, #32",
        "\tCALL\t!COPY",
        "\tMOVW\tDE, #MEMA",
        "\tMOV\tC, #16",
        "\tCALL\t!COPY",
        "\tMOVW\tDE, #TSTK-32",
        "\tMOV\tC, #40",
        "\tCALL\t!COPY",
        f"\tMOVW\tDE, #{model.base}",
        f"\tMOV\tC, #{model.size}",
        "\tCALL\t!COPY",
        "\tMOVW\tAX, !CASEP",
        "\tXCHW\tAX, HL",
        "\tMOVW\t!CASEP, AX\t; the next case",
        "\tMOV\tA, [HL]",
        "\tXCH\tA, X",
        "\tMOV\tA, [HL+1]",
        "\tMOVW\t!TSTK-2, AX\t; the block, taken by RET",
        "\tMOV\tA, [HL+2]",
        "\tMOV\t!TSTK-3, A\t; its PSW, taken by POP PSW",
        "\tMOVW\tSP, #TSTK-3",
    ]
    # The register image goes in through AX; bank 0's AX (the driver's own) comes last.
    for i in range(0, 32, 2):
        if i != 0x18:
            L += [f"\tMOVW\tAX, !STG+{i}", f"\tMOVW\t0{REGS + i:04X}H, AX"]
    L += ["\tMOVW\tAX, !STG+24", "\tPOP\tPSW", "\tRET", "",
          "RETL:\tPUSH\tPSW", "\tMOVW\t!SAVEAX, AX", "\tMOVW\tAX, SP", "\tMOVW\t!SAVESP, AX"]
    for i in range(0, 32, 2):
        L += [f"\tMOVW\tAX, 0{REGS + i:04X}H", f"\tMOVW\t!SNAP+{i}, AX"]
    L += [
        "\tSEL\tRB0",
        "\tMOVW\tSP, #0%04XH" % DSTK,
        "\tMOVW\tAX, !OUTP",
        "\tMOVW\tDE, AX",
        "\tMOVW\tAX, !SAVESP",
        "\tMOVW\tHL, AX",
        "\tMOV\tA, [HL]",
        "\tMOV\t[DE], A",
        "\tINCW\tDE",
        "\tMOVW\tAX, !SAVESP",
        "\tINCW\tAX",
        "\tXCH\tA, X",
        "\tMOV\t[DE], A",
        "\tINCW\tDE",
        "\tXCH\tA, X",
        "\tMOV\t[DE], A",
        "\tINCW\tDE",
        "\tMOVW\tHL, #SAVEAX",
        "\tMOV\tC, #2",
        "\tCALL\t!COPY",
        "\tMOVW\tHL, #SNAP",
        "\tMOV\tC, #32",
        "\tCALL\t!COPY",
        "\tMOVW\tHL, #MEMA",
        "\tMOV\tC, #16",
        "\tCALL\t!COPY",
        "\tMOVW\tHL, #TSTK-32",
        "\tMOV\tC, #40",
        "\tCALL\t!COPY",
        f"\tMOVW\tHL, #{model.base}",
        f"\tMOV\tC, #{model.size}",
        "\tCALL\t!COPY",
        "\tMOVW\tAX, DE",
        "\tMOVW\t!OUTP, AX",
        "\tMOVW\tAX, !NLEFT",
        "\tDECW\tAX",
        "\tMOVW\t!NLEFT, AX",
        "\tOR\tA, X",
        "\tBZ\t$DONE",
        "\tBR\t!NEXT",
        "DONE:\tHALT",
        "",
        "; C bytes from [HL] to [DE]",
        "COPY:\tMOV\tA, [HL]",
        "\tMOV\t[DE], A",
        "\tINCW\tHL",
        "\tINCW\tDE",
        "\tDBNZ\tC, $COPY",
        "\tRET",
        "",
    ]
    for i, b in enumerate(blocks):
        L.append(f"S{i}\tCSEG\tAT 0{SLOTS + slot * i:04X}H")
        L.append(f"BLK{i}:")
        L += ["\t" + x for x in b]
        L.append("\tBR\t!RETL")
    L.append("\tCSEG")
    L += ["", "CASES:"]
    for bi, st in cases:
        L.append(f"\tDW\tBLK{bi}")
        L += list(_db_lines(st.in_bytes()))
    L += ["\tEND", ""]
    return "\n".join(L)


def run_batch(work, tag, cases, blocks, externs, slot=SLOT_SIZE, chip=CHIP, model=NORMAL,
              steps=50_000_000):
    """Assembles, links and runs one driver; returns the output States, in case order."""
    tools = work.tools
    src = work.path(tag + ".asm")
    with open(src, "w") as f:
        f.write(driver_source(cases, blocks, externs, slot, model))
    tools.run(["raq3v0", f"-c{chip}", f"-y{work.dir}", "-np", KEEP_CASE, tag + ".asm"],
              work.dir)
    link = ["lkq3v0", os.path.join(tools.lib, model.startup), tag + ".rel", f"-y{work.dir}",
            f"-o{tag}.lmf", "-s", "-p" + tag + ".map"]
    link += ["-b" + os.path.join(tools.lib, x) for x in model.libs]
    tools.run(link, work.dir)
    size = CASE_OUT + model.size
    n = len(cases) * size
    _, out = tools.run(["q3vsim", "-d", work.path(f"d{chip}.q3v"), "--steps", str(steps),
                        "--dump", f"{OUTA:X}H,{n}", tag + ".lmf"], work.dir)
    data = bytearray()
    for line in out.splitlines():
        if len(line) > 5 and line[4] == ":" and all(c in "0123456789ABCDEF" for c in line[:4]):
            data += bytes(int(x, 16) for x in line[5:].split())
    if len(data) != n:
        raise RuntimeError(f"{tag}: expected {n} output bytes, got {len(data)}:\n{out}")
    steps_used = 0
    for line in out.splitlines():
        if line.startswith("HALT at"):
            steps_used = int(line.split("after")[1].split()[0])
    return [parse_out(data[i * size:(i + 1) * size], model) for i in range(len(cases))], steps_used


def stack_at(st, addr):
    return st.stack[addr - STKLO]


def compare(want, got, scratch=(), flags=0, free_below=0, free=None):
    """Differences between an expected and a found state, as texts. scratch: register, pair
    or work-area names whose value does not matter; flags: the PSW flag bits that must match
    (all other flag bits are free; the other PSW bits must always match). Stack bytes below
    SP are free, and those below free_below too, and the range free (lo, hi)."""
    diffs = []
    free_regs, free_work = set(), set()
    for n in scratch:
        if n in PAIRS:
            free_regs.update(PAIRS[n])
        elif n in want.model.work:
            free_work.add(want.model.work[n])
        else:
            free_regs.add(n)
    fixed = (~FLAGS & 0xFF) | flags
    if (want.psw ^ got.psw) & fixed:
        diffs.append(f"PSW {got.psw:02X}, expected {want.psw:02X} (bits {fixed:02X})")
    if got.sp != want.sp:
        diffs.append(f"SP {got.sp:04X}, expected {want.sp:04X}")
    bank = want.bank
    for i in range(32):
        b = 3 - i // 8  # bank of register byte i
        name = REG_NAMES[i % 8]
        if b == bank and name in free_regs:
            continue
        if want.regs[i] != got.regs[i]:
            diffs.append(f"RB{b} {name} {got.regs[i]:02X}, expected {want.regs[i]:02X}")
    inv = want.model.names
    for i in range(want.model.size):
        if i in free_work:
            continue
        if want.work[i] != got.work[i]:
            nm = inv.get(i) or inv.get(i - 1, "?") + "+1"
            diffs.append(f"_@{nm} {got.work[i]:02X}, expected {want.work[i]:02X}")
    for i in range(16):
        if want.mem[i] != got.mem[i]:
            diffs.append(f"memory {MEMA + i:04X} {got.mem[i]:02X}, expected {want.mem[i]:02X}")
    low = max(want.sp, got.sp, free_below)
    for i in range(40):
        a = STKLO + i
        if free and free[0] <= a < free[1]:
            continue
        if a >= low and want.stack[i] != got.stack[i]:
            diffs.append(f"stack {a:04X} {got.stack[i]:02X}, expected {want.stack[i]:02X}")
    return diffs


def rng_for(name):
    return random.Random("q3v-runtime-" + name)
