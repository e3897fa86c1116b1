#!/usr/bin/env python3
"""Writes the parameter files of the flash cases, each with its [CHECKSUM] value, and the
hex files of the writer's range cases.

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


# 60 KiB devices (end address 0xEFFF) of fifteen 4 KiB blocks, one of each generation; the
# second generation's file names its generation for the writer.
BLOCK_60K = "10 00 00 00 7F 5F 03 51 33 56 30 45 36 30 20 20 20"
ECHO_60K = "10 00 00 7F 5F 03 51 33 56 30 45 36 30 20 20 20"


def intel_hex(runs, broken_line=None):
    """Intel HEX of (address, bytes) runs in 16-byte records; the record on `broken_line`
    (from 1) gets a wrong checksum."""
    lines = []
    upper = 0
    for address, data in runs:
        for at in range(0, len(data), 16):
            a = address + at
            if a >> 16 != upper:
                upper = a >> 16
                rec = [2, 0, 0, 4, upper >> 8, upper & 0xFF]
                lines.append(":" + "".join(f"{b:02X}" for b in rec) + f"{-sum(rec) & 0xFF:02X}")
            chunk = data[at:at + 16]
            rec = [len(chunk), a >> 8 & 0xFF, a & 0xFF, 0] + list(chunk)
            lines.append(":" + "".join(f"{b:02X}" for b in rec) + f"{-sum(rec) & 0xFF:02X}")
    lines.append(":00000001FF")
    if broken_line:
        text = lines[broken_line - 1]
        lines[broken_line - 1] = text[:-2] + f"{(int(text[-2:], 16) + 1) & 0xFF:02X}"
    return "".join(l + "\r\n" for l in lines)


def pattern(address, size, step=7):
    return bytes((address + i * step + 3) & 0xFF for i in range(size))


RANGE_HEX = {
    # 4 KiB at 0x0000: the image a device holds before the refused runs
    "prog.hex": intel_hex([(0x0000, pattern(0x0000, 0x1000))]),
    # data only beyond the device's end
    "beyond_only.hex": intel_hex([(0xF000, pattern(0xF000, 0x100, 5))]),
    # data that run 256 bytes past the device's end
    "overhang.hex": intel_hex([(0xEF00, pattern(0xEF00, 0x200, 5))]),
    # the device's last 11 bytes: the image, rounded up to a page, reaches past the end
    "at_end.hex": intel_hex([(0xEFF5, pattern(0xEFF5, 11, 5))]),
    # a checksum that does not match on line 3
    "bad_line.hex": intel_hex([(0x0000, pattern(0x0000, 0x40, 5))], broken_line=3),
}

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
    "writer_ranges/files/dev.prm": prm([(0, BLOCK_60K)], "a 60K block-format device of fifteen 4K blocks",
                                       blocks=15),
    "writer_gen2/files/dev2.prm": prm([(0, ECHO_60K, "0000", ECHO_RETRIES)],
                                      "a 60K second-generation device of fifteen 4K blocks",
                                      extra=["PRGGEN 2"], blocks=15),
    "writer_gen2/files/dev.prm": prm([(0, ECHO_60K, "0000", ECHO_RETRIES)],
                                     "the same device without the generation line", blocks=15),
}
for case in ("writer_ranges", "writer_gen2"):
    for name, text in RANGE_HEX.items():
        FILES[f"{case}/files/{name}"] = text

if __name__ == "__main__":
    for name, text in FILES.items():
        path = os.path.join(CASES, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", newline="") as f:
            f.write(text)
        print("wrote", os.path.relpath(path))
