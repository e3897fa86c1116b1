#!/usr/bin/env python3
"""Writes the parameter files of the flash cases, each with its [CHECKSUM] value.

The checksum is CRC-32/MPEG-2 over every significant character of the lines before and of
the [CHECKSUM] line (blanks, tabs and "=" left out, a ";" ending the line), then "SUM".
Run it from the top of the tree after changing a device below; review the files it writes.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, "..", "e2e", "flash")


def crc32_mpeg2(data, crc=0xFFFFFFFF):
    for b in data:
        crc ^= b << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else crc << 1
            crc &= 0xFFFFFFFF
    return crc


def checksum(lines):
    stream = bytearray()
    for line in lines:
        if line.startswith(";") or not line.strip(" \t\r\n"):
            continue
        text = line.lstrip(" \t\r\n")
        for c in text:
            if c in ";\r\n":
                break
            if c in " \t=":
                continue
            stream += c.encode("latin-1")
        head = text.split(" ")[0].split("\t")[0].split("]")[0]
        if head == "[CHECKSUM":
            break
    return crc32_mpeg2(bytes(stream) + b"SUM")


def entry(index, ident, start_delay="0000", extra_pmt=()):
    return [
        f"[PRC {index}]",
        *extra_pmt,
        f"PMT 01 10 00 {ident}",
        "PMT 01 12 00 0123 0124",
        "PMT 01 00 00 0000 1002 0000 0000 0000 0000 0000 0000 1003",
        "PMT 01 0B 00 0000 1003",
        "PMT 01 0C 00 0000 1003 0003",
        "PMT 01 08 00 0000 0000 00000000 1002 1003 0000 0003",
        f"PMT 01 0F 00 0000 0000 0000 2002 0000 {start_delay} 0000 0000 1003 0003 1002 0000",
    ]


def tables():
    out = ["[STable 0]"]
    for i in range(4):
        out.append("S:" + "".join(f"{(i * 30 + j) & 0xFF:02X}" for j in range(30)))
    out.append("[DTable 0]")
    for i in range(12):
        out.append("D:" + "".join(f"{(0x80 + i * 30 + j) & 0xFF:02X}" for j in range(30)))
    return out


BLOCK = "10 00 00 00 7F 7F 00 51 33 56 30 45 36 30 20 20 20"
FAST = "10 7F 04 FE 7F 7F 00 51 33 56 30 46 41 53 54 20 20"
# The second generation's device: end address 0x7FFF; blank check and erase retry three times.
# Its library reads no device extension code from a file older than format 0413.
ECHO = "10 00 00 7F 7F 01 51 33 56 30 45 36 30 20 20 20"
ECHO_RETRIES = ("PMT 01 02 00 00000000 0000 0003", "PMT 01 03 00 00000000 0000 0003")


def prm(entries, comment, block_size=0x1000, extra=(), blocks=4):
    ends = [f"{block_size * (i + 1) - 1:04X}" for i in range(blocks)]
    lines = [f"; {comment}", "[BrennixParameterFile]", "FFVER V1.00", "FNAME Q3V0E60.PRM 0412 E1.00",
             *extra, f"BLKNUM {blocks}"] + [f"BLK {i} {e}" for i, e in enumerate(ends)] + ["ARANUM 1",
             f"ARA 0 {ends[-1]}"] + tables()
    for e in entries:
        lines += entry(*e)
    lines.append("[CHECKSUM]")
    lines.append(f"SUM={checksum(lines):08X}")
    return "".join(l + "\r\n" for l in lines)


FILES = {
    "connect_fallover/files/dev.prm": prm([(0, BLOCK), (1, FAST)],
                                          "a block-format entry first, the fast entry second"),
    "sigread_block/files/dev.prm": prm([(0, BLOCK)], "one block-format entry"),
    "nak_frequency/files/dev.prm": prm([(0, BLOCK)], "one block-format entry"),
    "bad_status_sum/files/dev.prm": prm([(0, BLOCK)], "one block-format entry"),
    "busy_close/files/dev.prm": prm([(0, BLOCK, "1004")], "one entry with a start delay of 1 s"),
    "program_image/files/dev.prm": prm([(0, BLOCK)], "one block-format entry"),
    "writer/files/dev.prm": prm([(0, BLOCK)], "one block-format entry"),
    "epv_blank/files/dev.prm": prm([(0, BLOCK)], "one block-format entry, blank check supported",
                                   extra=["RANSET 0 0 0 0 02"]),
    "gen2_blocks/files/dev.prm": prm([(0, ECHO, "0000", ECHO_RETRIES)],
                                     "a second-generation device of eight 4K blocks",
                                     extra=["RANSET 0 0 0 0 02"], blocks=8),
    "gen2_epv/files/dev.prm": prm([(0, ECHO, "0000", ECHO_RETRIES)],
                                  "a second-generation device of eight 4K blocks",
                                  extra=["RANSET 0 0 0 0 02"], blocks=8),
    "flash_example/files/dev.prm": prm([(0, BLOCK)], "Q3V0A12's 12K ROM in four 3K blocks",
                                       block_size=0xC00),
}

if __name__ == "__main__":
    for name, text in FILES.items():
        path = os.path.join(CASES, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", newline="") as f:
            f.write(text)
        print("wrote", os.path.relpath(path))
