#!/usr/bin/env python3
"""Differential test of the optimisers: each program is compiled several ways, linked with
the fixture module, converted to hex, run on the simulator, and its result memory compared
between the ways and with the expected bytes.

A program is either a record fixture NAME.txt (the code generator's output in text form,
built by "q3vrec build") or, once the compiler compiles C, a C file NAME.c. Its first
"# expect: HEX" line gives the bytes the result area (_res in defs.asm, at FE20H) must
hold when it stops; "# po set: FIELD=VALUE" lines set common-block fields for the peephole
pass (code_bits=0x400 for -QH). The ways are the POQ3OPTF settings: unset, "N", "V", "C",
"A", "P", "B" and "R", and unset and "N" again with the jump optimiser after the peephole
pass (a record fixture only: a C file takes the driver's default, which runs it), and unset
with the code options of -QH and -QW2 (the common-block fields for a record fixture, the -Q
letters for a C file). The code size of the program's module in each way is printed; it
must be no larger with the rules on than with every rule off ("N"), nor with the jump
optimiser than without it.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

# (POQ3OPTF, jump optimiser)
WAYS = [(None, False), ("N", False), ("V", False), ("C", False), ("A", False), ("P", False),
        ("B", False), ("R", False), (None, True), ("N", True)]
# Code options of the extra ways: the block fields the peephole pass is run with for a record
# fixture, the -Q letters for a C file.
CODE_WAYS = {
    "qh": (["code_bits=0x400"], "-qcjlvwh"),
    "qw2": (["code_bits=0x800000", "warn_opt_level=2"], "-qcjlvw2"),
}
RESULT = 0xFE20
DEVICE = ["--set", "chip_code=0x2A12", "--set", "device_file=dq3v0a12.q3v"]


def run(argv, cwd, env=None):
    p = subprocess.run(argv, cwd=cwd, env=env, capture_output=True, text=True)
    return p.returncode, p.stdout + p.stderr


def expected(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s*(?:#|//|/\*)\s*expect:\s*([0-9A-Fa-f]+)", line)
            if m:
                return m.group(1).upper()
    return None


def po_sets(path):
    """The common-block fields a record fixture's "# po set: FIELD=VALUE ..." lines give the
    peephole pass (code-option bits of an option such as -QH)."""
    sets = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s*#\s*po set:\s*(.*)", line)
            if m:
                for field in m.group(1).split():
                    sets += ["--set", field]
    return sets


def code_size(map_text):
    m = re.search(r"@@CODE\s+(?:[A-Z_?@][\w?@]*\s+)?[0-9A-F]+H\s+([0-9A-F]+)H", map_text)
    return int(m.group(1), 16) if m else -1


def build(args, prog, setting, jump, work, code=None):
    """The result bytes and code size of one program in one way, or an error text."""
    os.makedirs(work, exist_ok=True)
    env = {k: v for k, v in os.environ.items() if not k.endswith("Q3V0") and k != "LANGQ3V"}
    env.update(TZ="UTC", LANG="C.UTF-8", LC_ALL="C.UTF-8", TMP=work, TMPDIR=work,
               PATH=args.bin + os.pathsep + env.get("PATH", ""),
               Q3V_REGISTRY=os.path.join(work, "registry"))
    env.pop("POQ3OPTF", None)
    if setting is not None:
        env["POQ3OPTF"] = setting
    b = args.bin
    if prog.endswith(".c"):
        letters = [CODE_WAYS[code][1]] if code else []
        rc, out = run([os.path.join(b, "ccq3v0"), "-cq3v0a12"] + letters + ["-o" + "unit.rel", prog],
                      work, env)
        if rc != 0:
            return None, None, "ccq3v0: " + out
    else:
        steps = [
            [os.path.join(b, "q3vrec"), "build", prog, "-o", "u"],
            [os.path.join(b, "q3vrec"), "run", "po", "u"] + po_sets(prog) +
            [a for f in (CODE_WAYS[code][0] if code else []) for a in ("--set", f)],
            [os.path.join(b, "q3vrec"), "run", "lo", "u", "-O", "unit.rel"] + DEVICE,
        ]
        if jump:
            steps.insert(2, [os.path.join(b, "q3vrec"), "run", "jo", "u", "--set",
                             "code_bits=0x40"])
        for s in steps:
            rc, out = run(s, work, env)
            if rc != 0:
                return None, None, " ".join(s[1:3]) + ": " + out
    steps = [
        [os.path.join(b, "raq3v0"), os.path.join(args.cases, "defs.asm"), "-np", "-c____a",
         "-odefs.rel"],
        [os.path.join(b, "lkq3v0"), "unit.rel", "defs.rel", "-ounit.lmf", "-punit.map"],
        [os.path.join(b, "ocq3v0"), "unit.lmf", "-nu"],
    ]
    for s in steps:
        rc, out = run(s, work, env)
        if rc != 0:
            return None, None, os.path.basename(s[0]) + ": " + out
    want = expected(prog)
    n = len(want) // 2 if want else 16
    rc, out = run([os.path.join(b, "q3vsim"), "-d", "q3v0a12", "--start", "0080H",
                   "--dump", "%XH,%d" % (RESULT, n), "unit.hex"], work, env)
    if rc != 0:
        return None, None, "q3vsim: " + out
    dump = "".join(re.findall(r"\b[0-9A-F]{2}\b", out.split(":", 1)[-1]))
    with open(os.path.join(work, "unit.map"), encoding="latin-1") as f:
        size = code_size(f.read())
    return dump, size, None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("cases")
    args = ap.parse_args()
    args.cases = os.path.abspath(args.cases)
    args.bin = os.path.abspath(args.bin)
    progs = sorted(f for f in os.listdir(args.cases) if f.endswith((".txt", ".c")))
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name in progs:
            prog = os.path.join(args.cases, name)
            want = expected(prog)
            results = {}
            sizes = []
            ways = [(s, j, None) for s, j in WAYS] + [(None, False, c) for c in CODE_WAYS]
            for setting, jump, code in ways:
                if jump and name.endswith(".c"):
                    continue
                label = ("unset" if setting is None else setting) + ("+jo" if jump else "")
                label += "+" + code if code else ""
                work = os.path.join(tmp, name, label)
                got, size, err = build(args, prog, setting, jump, work, code)
                if err:
                    print("%s [%s]: %s" % (name, label, err.strip()))
                    failures += 1
                    continue
                results[label] = got
                sizes.append("%s %d" % (label, size))
                if want is not None and got != want:
                    print("%s [%s]: result %s, expected %s" % (name, label, got, want))
                    failures += 1
            if len(set(results.values())) > 1:
                print("%s: the ways differ: %s" % (name, results))
                failures += 1
            print("%s: code bytes %s" % (name, ", ".join(sizes)))
            sz = dict(s.split() for s in sizes)
            if "unset" in sz and "N" in sz and int(sz["unset"]) > int(sz["N"]):
                print("%s: larger with the rules on" % name)
                failures += 1
            for way in ("unset", "N"):
                if way in sz and way + "+jo" in sz and int(sz[way + "+jo"]) > int(sz[way]):
                    print("%s: larger with the jump optimiser (%s)" % (name, way))
                    failures += 1
    print("%d program(s), %d failure(s)" % (len(progs), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
