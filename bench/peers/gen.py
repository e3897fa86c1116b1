#!/usr/bin/env python3
"""Equivalent assembler sources for raq3v0, avr-as and sdas8051, in DIR/ours, DIR/avr and
DIR/sdas (each assembler writes objects of its own beside them, so the sets stay apart).

    gen.py asm  DIR BLOCKS          one source file per assembler, BLOCKS blocks
    gen.py link DIR MODULES BLOCKS  MODULES files per assembler, BLOCKS blocks each
    gen.py desc DIR MODULES BLOCKS  q3vrelgen descriptions of the same modules
    gen.py dense DIR BLOCKS         one instruction-dense source per assembler (raq3v0, avr-as)
    gen.py chain DIR MEMBERS        a main module and a library chain of MEMBERS members

A block is seven source lines with the same meaning in each dialect:
    PUBLIC label / EXTRN target / label: load A with n / call target /
    jump back to label / two data bytes / one data word holding label.
In the link set module i calls the labels of module i+1 (the last calls the first), so
every call is an external reference the linker resolves. In the single-file set the
calls go to external names. Code is split into segments of at most SEG_BLOCKS blocks so
no segment passes 64K.
"""
import os
import sys

SEG_BLOCKS = 1000


def ours(blocks, mod, target_mod, seg_prefix, first_line=""):
    out = []
    if first_line:
        out.append(first_line)
    for j in range(blocks):
        lab = f"P{mod}_{j}"
        tgt = f"P{target_mod}_{j}" if target_mod is not None else f"X{j}"
        if j % SEG_BLOCKS == 0:
            out.append(f"{seg_prefix}{j // SEG_BLOCKS}\tCSEG" if seg_prefix else "\tCSEG")
        out.append(f"\tPUBLIC\t{lab}")
        out.append(f"\tEXTRN\t{tgt}")
        out.append(f"{lab}:\tMOV\tA, #{j & 0xFF}")
        out.append(f"\tCALL\t!{tgt}")
        out.append(f"\tBR\t{lab}")
        out.append(f"\tDB\t{j & 0xFF}, {(j >> 8) & 0xFF}")
        out.append(f"\tDW\t{lab}")
    out.append("\tEND")
    return "\n".join(out) + "\n"


def avr(blocks, mod, target_mod, seg_prefix):
    out = []
    for j in range(blocks):
        lab = f"P{mod}_{j}"
        tgt = f"P{target_mod}_{j}" if target_mod is not None else f"X{j}"
        if j % SEG_BLOCKS == 0:
            out.append(f"\t.section\t.text.{seg_prefix}{j // SEG_BLOCKS},\"ax\",@progbits" if seg_prefix else "\t.text")
        out.append(f"\t.global\t{lab}")
        out.append(f"\t.extern\t{tgt}")
        out.append(f"{lab}:\tldi\tr16, {j & 0xFF}")
        out.append(f"\tcall\t{tgt}")
        out.append(f"\trjmp\t{lab}")
        out.append(f"\t.byte\t{j & 0xFF}, {(j >> 8) & 0xFF}")
        out.append(f"\t.word\t{lab}")
    return "\n".join(out) + "\n"


def sdas(blocks, mod, target_mod, seg_prefix):
    out = []
    for j in range(blocks):
        lab = f"P{mod}_{j}"
        tgt = f"P{target_mod}_{j}" if target_mod is not None else f"X{j}"
        if j % SEG_BLOCKS == 0:
            out.append(f"\t.area\t{seg_prefix}{j // SEG_BLOCKS} (CODE)" if seg_prefix else "\t.area\tCSEG (CODE)")
        out.append(f"\t.globl\t{lab}")
        out.append(f"\t.globl\t{tgt}")
        out.append(f"{lab}:\tmov\ta, #{j & 0xFF}")
        out.append(f"\tlcall\t{tgt}")
        out.append(f"\tljmp\t{lab}")
        out.append(f"\t.db\t{j & 0xFF}, {(j >> 8) & 0xFF}")
        out.append(f"\t.dw\t{lab}")
    return "\n".join(out) + "\n"


# Instruction-dense source: blocks of four instructions (load, add, store, branch back to
# the nearest label), a label every 8th block.
DENSE_LABEL_EVERY = 8
DENSE_SEG_BLOCKS = 6000  # 8 bytes a block: 48,000 bytes a segment


# Per dialect: the segment line, then the block's four instructions (j: block number,
# lab: the nearest label).
DENSE_DIALECTS = {
    "ours": (lambda seg: f"C{seg}\tCSEG",
             [lambda j, lab: f"MOV\tA, #{j & 0xFF}", lambda j, lab: f"ADD\tA, #{(j * 7) & 0xFF}",
              lambda j, lab: "MOV\t0FE20H, A", lambda j, lab: f"BR\t{lab}"], "\tEND"),
    "avr": (lambda seg: f"\t.section\t.text.c{seg},\"ax\",@progbits",
            [lambda j, lab: f"ldi\tr16, {j & 0xFF}", lambda j, lab: f"subi\tr16, {(-(j * 7)) & 0xFF}",
             lambda j, lab: "sts\t0x0120, r16", lambda j, lab: f"rjmp\t{lab}"], None),
}


def dense(blocks, dialect):
    segment, block, end = DENSE_DIALECTS[dialect]
    out = []
    lab = "D0"
    for j in range(blocks):
        if j % DENSE_SEG_BLOCKS == 0:
            out.append(segment(j // DENSE_SEG_BLOCKS))
        head = "\t"
        if j % DENSE_LABEL_EVERY == 0:
            lab = f"D{j // DENSE_LABEL_EVERY}"
            head = f"{lab}:\t"
        for k, line in enumerate(block):
            out.append((head if k == 0 else "\t") + line(j, lab))
    if end:
        out.append(end)
    return "\n".join(out) + "\n"


# Library chain: member k defines C{k} and refers to C{k+1}, so each member loaded needs the
# next one; the main module needs C0. Members stand in the library in chain order, so a
# search that rescans the index from the start after every load does work that grows with
# the square of the members. One data word a member keeps the program small.
def chain_desc(members):
    lines = ["output main.rel", "chip 0x2C32 dq3v0c32.q3v", "file main.asm", "module MAIN",
             "section ?CSEG code seq", "data 00 00", "reloc 0x012 0 C0 0", "extern C0"]
    for k in range(members):
        lines += [f"output c{k}.rel", "chip 0x2C32 dq3v0c32.q3v", f"file c{k}.asm",
                  f"module C{k}", "section ?CSEG code seq", "data 00 00", f"public C{k} 1 0"]
        if k + 1 < members:
            lines += [f"reloc 0x012 0 C{k + 1} 0", f"extern C{k + 1}"]
    return "\n".join(lines) + "\n"


def chain_avr(k, members):
    out = [f"\t.global\tC{k}", "\t.text", f"C{k}:"]
    out.append(f"\t.word\tC{k + 1}" if k + 1 < members else "\t.word\t0")
    return "\n".join(out) + "\n"


# Encoded block as the assembler writes it: MOV A,#n (2), CALL !x (3), BR back (2, short),
# DB (2), DW (2); relocations on the CALL operand and the DW word.
OURS_BLOCK = 11


def desc(mod, nmods, blocks):
    target = (mod + 1) % nmods
    code = []
    relocs = []
    publics = []
    for j in range(blocks):
        base = j * OURS_BLOCK
        publics.append(f"public P{mod}_{j} 1 {base}")
        # MOV A,#n ; CALL !x ; BR back to the label ; DB ; DW label
        code += [0xA1, j & 0xFF, 0x9A, 0, 0, 0xFA, 0xF9, j & 0xFF, (j >> 8) & 0xFF, 0, 0]
        relocs.append(f"reloc 0x042 {base + 3} P{target}_{j} 0")
        relocs.append(f"reloc 0x012 {base + 9} P{mod}_{j} 0")
    lines = [
        f"output m{mod}.rel",
        "chip 0x2A12 dq3v0a12.q3v",
        f"file m{mod}.asm",
        f"module M{mod}",
        "section ?CSEG code seq",
    ]
    # One block: a relocated field must not straddle two.
    lines.append("data " + " ".join(f"{b:02X}" for b in code))
    lines += relocs + publics
    lines += [f"extern P{target}_{j}" for j in range(blocks)]
    return "\n".join(lines) + "\n"


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


def main(argv):
    kind, d = argv[1], argv[2]
    for sub in ("ours", "avr", "sdas"):
        os.makedirs(f"{d}/{sub}", exist_ok=True)
    if kind == "asm":
        blocks = int(argv[3])
        write(f"{d}/ours/big.asm", ours(blocks, 0, None, "C"))
        write(f"{d}/avr/big.s", avr(blocks, 0, None, "c"))
        write(f"{d}/sdas/big.a51", sdas(blocks, 0, None, "C"))
    elif kind in ("link", "desc"):
        mods, blocks = int(argv[3]), int(argv[4])
        for i in range(mods):
            t = (i + 1) % mods
            if kind == "link":
                write(f"{d}/ours/m{i}.asm", ours(blocks, i, t, None))
                write(f"{d}/avr/m{i}.s", avr(blocks, i, t, None))
                write(f"{d}/sdas/m{i}.a51", sdas(blocks, i, t, None))
            else:
                write(f"{d}/ours/m{i}.txt", desc(i, mods, blocks))
    elif kind == "dense":
        blocks = int(argv[3])
        write(f"{d}/ours/big.asm", dense(blocks, "ours"))
        write(f"{d}/avr/big.s", dense(blocks, "avr"))
    elif kind == "chain":
        members = int(argv[3])
        write(f"{d}/ours/chain.txt", chain_desc(members))
        write(f"{d}/avr/main.s", "\t.text\nmain:\n\t.word\tC0\n")
        for k in range(members):
            write(f"{d}/avr/c{k}.s", chain_avr(k, members))
    else:
        sys.exit("usage: gen.py asm DIR BLOCKS | link DIR MODULES BLOCKS | desc DIR MODULES BLOCKS"
                 " | dense DIR BLOCKS | chain DIR MEMBERS")


if __name__ == "__main__":
    main(sys.argv)
