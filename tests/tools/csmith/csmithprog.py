#!/usr/bin/env python3
"""Random programs from csmith, made to build alike for q3v0 and for the reference compiler:
csmith's header is replaced by batch/prelude.h (included; the program instantiates the
safe-math wrappers it calls),
the prints that only show the hash's parts go, and (with bit-fields) every bit-field
becomes an unsigned int field of at most 16 bits."""
import os
import re
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))

# Options for C90 without long long, 64-bit arithmetic, packed structures, volatiles or
# bit-fields (the bit-field form adds --bitfields and narrows the fields); few and shallow
# functions and small arrays, so that most programs fit 1K of RAM.
OPTIONS = ["--no-longlong", "--no-math64", "--no-packed-struct", "--no-volatiles", "--no-argc",
           "--no-bitfields", "--max-funcs", "3", "--max-block-depth", "3",
           "--max-expr-complexity", "6", "--max-array-dim", "2", "--max-array-len-per-dim", "4",
           "--max-struct-fields", "5"]

# Parameters of the wrapper macros by the type named in a wrapper.
SIGNED = {"int8_t": "16, INT8_MIN, INT8_MAX, int", "int16_t": "16, INT16_MIN, INT16_MAX, int",
          "int32_t": "32, INT32_MIN, INT32_MAX, long"}
UNSIGNED = {"uint8_t": "16, unsigned int", "uint16_t": "16, unsigned int",
            "uint32_t": "32, unsigned long"}
WRAPPER = re.compile(r"\bsafe_(unary_minus|add|sub|mul|div|mod|lshift|rshift)_func_"
                     r"(u?int(?:8|16|32)_t)_([su](?:_[su])?)\b")
BITFIELD = re.compile(r"^(\s*)(?:const\s+)?(?:volatile\s+)?(?:signed|unsigned)(?:\s+int)?"
                      r"\s+(f\d+)\s*:\s*(\d+)\s*;", re.M)


def options(bitfields):
    opts = list(OPTIONS)
    if bitfields:
        opts[opts.index("--no-bitfields")] = "--bitfields"
    return opts


def generate(seed, bitfields=False, csmith="csmith", timeout=60, cwd=None):
    """csmith's text for a seed. csmith writes platform.info into the folder it runs in:
    `cwd` keeps parallel runs apart (and out of the source tree)."""
    p = subprocess.run([csmith, "--seed", str(seed)] + options(bitfields), capture_output=True,
                       text=True, timeout=timeout, cwd=cwd)
    if p.returncode != 0:
        raise RuntimeError(f"csmith failed for seed {seed}: {p.stderr.strip()}")
    return p.stdout


def wrappers(text):
    """The instantiation lines of the wrappers the text calls, in a fixed order."""
    lines = []
    for op, t, sig in sorted(set(WRAPPER.findall(text))):
        params = SIGNED.get(t) if sig.startswith("s") else UNSIGNED.get(t)
        if params is None:
            raise ValueError(f"no wrapper for safe_{op}_func_{t}_{sig}")
        lines.append(f"SAFE_{op.upper()}_{sig.upper()}({t}, {params})")
    return lines


def narrow_bitfields(text):
    return BITFIELD.sub(lambda m: f"{m.group(1)}unsigned int {m.group(2)} : "
                                  f"{min(int(m.group(3)), 16)};", text)


def rewrite(text, seed, bitfields=False):
    """The program as both sides compile it."""
    body = text.split("\n")
    at = next(i for i, line in enumerate(body) if line.startswith('#include "csmith.h"'))
    # csmith's banner names its version and options: keep the seed line only.
    rest = "\n".join(body[at + 1:])
    # The statistics csmith appends say nothing the program needs.
    cut = rest.find("/************************ statistics")
    if cut >= 0:
        rest = rest[:cut].rstrip() + "\n"
    rest = re.sub(r"^\s*if \(print_hash_value\) printf\(.*\);\s*$\n", "", rest, flags=re.M)
    if bitfields:
        rest = narrow_bitfields(rest)
    form = "bit-field " if bitfields else ""
    return (f"/* csmith {form}seed {seed}, rewritten by tests/tools/csmith/csmithprog.py */\n"
            '#include "prelude.h"\n\n' + "\n".join(wrappers(rest)) + "\n" + rest)


PRELUDE = os.path.join(HERE, "batch", "prelude.h")
