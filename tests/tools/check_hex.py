#!/usr/bin/env python3
"""Checks absolute lists against the Intel hex file of the same load module: every statement
line that shows an address and object bytes must hold exactly the bytes of the hex file at
that address. Prints one summary line per list; exit 1 on the first disagreement."""
import sys


def read_hex(name):
    mem = {}
    base = 0
    with open(name, "rb") as f:
        for raw in f.read().split(b"\n"):
            line = raw.strip().decode("ascii")
            if not line.startswith(":"):
                continue
            b = bytes.fromhex(line[1:])
            if sum(b) & 0xFF:
                sys.exit(f"{name}: bad checksum in {line}")
            n, addr, kind = b[0], b[1] << 8 | b[2], b[3]
            if kind == 0:
                for i in range(n):
                    mem[base + addr + i] = b[4 + i]
            elif kind == 2:
                base = (b[4] << 8 | b[5]) << 4
    return mem


def check(mem, name):
    checked = 0
    statements = False
    with open(name, "rb") as f:
        text = f.read().rstrip(b"\x1a").decode("ascii")
    for line in text.split("\n"):
        if line.startswith(" ALNO  STNO ADRS"):
            statements = True
            continue
        if line.startswith("Segment informations:"):
            statements = False
        if not statements or len(line) < 19:
            continue
        adrs, obj = line[12:17].strip(), line[18:26].strip()
        if not adrs or adrs.startswith("-") or not obj:
            continue
        try:
            address = int(adrs, 16)
            want = bytes.fromhex(obj)
        except ValueError:
            continue
        got = bytes(mem.get(address + i, -1) & 0xFF if address + i in mem else 0 for i in range(len(want)))
        if any(address + i not in mem for i in range(len(want))) or got != want:
            sys.exit(f"{name}: {adrs} shows {obj}, the hex file holds {got.hex().upper()}")
        checked += 1
    if checked == 0:
        sys.exit(f"{name}: no statement with object bytes")
    print(f"{name}: {checked} statement lines agree with the hex file")


mem = read_hex(sys.argv[1])
for n in sys.argv[2:]:
    check(mem, n)
