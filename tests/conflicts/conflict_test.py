#!/usr/bin/env python3
"""No output of a run may be a file the run reads.

    conflict_test.py --bin STAGED-BIN --dev STAGED-DEV

A real chain is built first in a fresh folder (assembler, librarian, linker, object and list
converters, preprocessor), so every input below is a file the tools made or read for real.
Then, for every tool, every output option is pointed at every kind of input the tool reads
(main input, include file, library, directive and parameter files, device file, command
input), once by the input's own name, once through a symlink and once through a hard link.
Each run must be refused with the tool's "conflicted" message naming the output and the input,
end with a non-zero exit code, leave the input byte for byte as it was and leave no other file
behind. Further tables check the other promises of the same rule: an aborted run keeps the
outputs of an earlier run, a command input that cannot be read is an error, the help goes to a
pipe whole and without a prompt, and messages name the real file.
"""
import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

EPOCH = "1767225600"

BIN = ""
DEV = ""

SOURCES = {
    "prog.asm": "$PROCESSOR(q3v0a12)\n$INCLUDE (defs.inc)\n\tPUBLIC START\n\tEXTRN HELPER\n"
                "\tCSEG\nSTART:\tCALL !HELPER\n\tDB VAL\n\tEND\n",
    "defs.inc": "VAL\tEQU\t5\n",
    "lib.asm": "$PROCESSOR(q3v0a12)\n\tPUBLIC HELPER\n\tCSEG\nHELPER:\tRET\n\tEND\n",
    "prog.pra": "-ka\n",
    "link.dr": "",
    "link.plk": "-kp\n",
    "conv.poc": "-r\n",
    "list.plv": "-rprog.rel\n",
    "s.src": "$PROCESSOR(Q3V0A12)\n#INCLUDE \"sdefs.inc\"\nif (A == #ONE)\nendif\n",
    "sdefs.inc": "#DEFINE ONE 1\n",
    "s.pst": "-gs\n",
    "make.lbc": "CREATE math lib\n",
    "prog.c": '#include "cdefs.h"\n#include "found.h"\nint v = ONE + TWO;\n',
    "cdefs.h": "#define ONE 1\n",
    "inc/found.h": "#define TWO 2\n",
    "prog.pcc": "-w1\n",
}

DEVICE = "dev/dq3v0a12.q3v"

# Steps that make the chain's files: each must succeed.
PREPARE = [
    (["raq3v0", "prog.asm", "-ydev"], None),
    (["raq3v0", "lib.asm", "-ydev", "-np"], None),
    (["lbq3v0", "-ydev"], "make.lbc"),
    (["lkq3v0", "prog.rel", "-bmath.lib", "-ydev"], None),
]

# Tool, the kinds of input it reads with the file of each, the command (OUT stands for the
# output's name; IN for the input's name where the command itself names it), its outputs as
# option prefixes (or, for the librarian, command templates), and standard input.
ASM = ["raq3v0", "prog.asm", "-ydev", "-fprog.pra"]
LINK = ["lkq3v0", "prog.rel", "-bmath.lib", "-dlink.dr", "-flink.plk", "-ydev"]
CONV = ["ocq3v0", "prog.lmf", "-ydev", "-fconv.poc"]
LIST = ["lcnvq3v0", "prog.prn", "-rprog.rel", "-lprog.lmf", "-flist.plv"]
PRE = ["stq3v0", "s.src", "-ydev", "-fs.pst"]
CC = ["ccq3v0", "-cq3v0a12", "prog.c", "-iinc", "-ydev", "-fprog.pcc"]

OPTION_CASES = [
    # tool command, its outputs, inputs (kind, file)
    (ASM, ["-o", "-p", "-e"],
     [("main input", "prog.asm"), ("include file", "defs.inc"), ("parameter file", "prog.pra"),
      ("device file", DEVICE)]),
    (LINK, ["-o", "-p", "-e"],
     [("main input", "prog.rel"), ("library", "math.lib"), ("directive file", "link.dr"),
      ("parameter file", "link.plk"), ("device file", DEVICE)]),
    (CONV, ["-o", "-s", "-e"],
     [("main input", "prog.lmf"), ("device file", DEVICE), ("parameter file", "conv.poc")]),
    (LIST, ["-o", "-e"],
     [("main input", "prog.prn"), ("object module", "prog.rel"), ("load module", "prog.lmf"),
      ("parameter file", "list.plv")]),
    (PRE, ["-o", "-e"],
     [("main input", "s.src"), ("include file", "sdefs.inc"), ("device file", DEVICE),
      ("parameter file", "s.pst")]),
    (CC, ["-o", "-a", "-sa", "-e", "-se", "-p", "-x"],
     [("main input", "prog.c"), ("include file", "cdefs.h"),
      ("include file found through -i", "inc/found.h"), ("parameter file", "prog.pcc"),
      ("device file", DEVICE)]),
]

# The librarian's outputs are named in its commands, read from standard input (a file).
LIBRARIAN_CASES = [
    # command with OUT, inputs (kind, file)
    ("CREATE OUT lib.rel\n", [("object module", "lib.rel"), ("device file", DEVICE),
                              ("command input", "cmds.lbc")]),
    ("LIST -O OUT math.lib\n", [("library", "math.lib"), ("command input", "cmds.lbc")]),
]


def tool(name):
    return os.path.join(BIN, name)


def environment(tmp):
    env = {k: v for k, v in os.environ.items() if not k.endswith("Q3V0") and k != "LANGQ3V"}
    env.update(SOURCE_DATE_EPOCH=EPOCH, TZ="UTC", LC_ALL="C.UTF-8", TMP=tmp, TMPDIR=tmp,
               Q3V_REGISTRY=os.path.join(tmp, "registry"))
    return env


def run(argv, cwd, tmp, stdin_file=None, env=None):
    inp = open(os.path.join(cwd, stdin_file), "rb") if stdin_file else subprocess.DEVNULL
    try:
        r = subprocess.run([tool(argv[0])] + argv[1:], cwd=cwd, stdin=inp,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           env=env or environment(tmp), timeout=60)
    finally:
        if stdin_file:
            inp.close()
    return r.returncode, r.stdout.decode("utf-8", "backslashreplace")


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def snapshot(root):
    out = {}
    for d, _, names in os.walk(root):
        for n in names:
            p = os.path.join(d, n)
            link = "-> " + os.readlink(p) + " " if os.path.islink(p) else ""
            out[os.path.relpath(p, root)] = link + (digest(p) if os.path.exists(p) else "missing")
    return out


def prepare(root):
    work = os.path.join(root, "work")
    tmp = os.path.join(root, "tmp")
    os.makedirs(os.path.join(work, "dev"))
    os.makedirs(tmp)
    shutil.copy(os.path.join(DEV, os.path.basename(DEVICE)), os.path.join(work, DEVICE))
    for name, text in SOURCES.items():
        os.makedirs(os.path.dirname(os.path.join(work, name)), exist_ok=True)
        with open(os.path.join(work, name), "w") as f:
            f.write(text)
    for argv, stdin in PREPARE:
        rc, out = run(argv, work, tmp, stdin)
        if rc != 0:
            sys.exit(f"preparation step {argv} failed ({rc}):\n{out}")
    return work, tmp


class Checker:
    def __init__(self):
        self.failures = []
        self.count = 0

    def fail(self, what, detail):
        self.failures.append(f"{what}: {detail}")

    def refused(self, what, work, tmp, argv, out_name, in_file, stdin=None, names_input=True):
        """Runs a command whose output `out_name` is the input `in_file`."""
        self.count += 1
        before = snapshot(work)
        rc, out = run(argv, work, tmp, stdin)
        after = snapshot(work)
        if rc == 0:
            self.fail(what, f"ended with 0\n{out}")
        if "conflicted" not in out:
            self.fail(what, f"no conflict message\n{out}")
        wanted = [out_name] + ([os.path.basename(in_file)] if names_input else [])
        for name in wanted:
            if name not in out:
                self.fail(what, f"message does not name {name!r}\n{out}")
        if after != before:
            changed = sorted(k for k in set(before) | set(after) if before.get(k) != after.get(k))
            self.fail(what, f"files changed or left behind: {changed}\n{out}")
            restore(work)
        if os.listdir(tmp):
            self.fail(what, f"temporary files left: {os.listdir(tmp)}")
            for n in os.listdir(tmp):
                os.remove(os.path.join(tmp, n))


PRISTINE = {}


def keep_pristine(work):
    for d, _, names in os.walk(work):
        for n in names:
            p = os.path.join(d, n)
            with open(p, "rb") as f:
                PRISTINE[os.path.relpath(p, work)] = f.read()


def restore(work):
    """After a failure: the chain's files back as they were, so later cases still mean something."""
    for name, data in PRISTINE.items():
        p = os.path.join(work, name)
        if os.path.islink(p) and not os.path.exists(p):
            os.remove(p)
        with open(p, "wb") as f:  # in place: links made to it keep naming it
            f.write(data)


def aliases(work, in_file):
    """The input by its own name, by a symlink and by a hard link (made in the work folder)."""
    base = os.path.basename(in_file)
    sym, hard = "sym_" + base, "hard_" + base
    for n in (sym, hard):
        if os.path.lexists(os.path.join(work, n)):
            os.remove(os.path.join(work, n))
    os.symlink(in_file, os.path.join(work, sym))
    os.link(os.path.join(work, in_file), os.path.join(work, hard))
    return [("directly", in_file), ("by symlink", sym), ("by hard link", hard)]


def drop_aliases(work, in_file):
    base = os.path.basename(in_file)
    for n in ("sym_" + base, "hard_" + base):
        if os.path.lexists(os.path.join(work, n)):
            os.remove(os.path.join(work, n))


def option_cases(c, work, tmp):
    for command, outputs, inputs in OPTION_CASES:
        for kind, in_file in inputs:
            for way, name in aliases(work, in_file):
                for opt in outputs:
                    what = f"{command[0]} {opt} names the {kind} {way}"
                    # The command line's own check names the main input once.
                    c.refused(what, work, tmp, command + [opt + name], name, in_file,
                              names_input=kind != "main input")
            drop_aliases(work, in_file)


def librarian_cases(c, work, tmp):
    for template, inputs in LIBRARIAN_CASES:
        for kind, in_file in inputs:
            # Rewritten in place below, so its links keep naming it.
            open(os.path.join(work, "cmds.lbc"), "w").close()
            for way, name in aliases(work, in_file):
                text = template.replace("OUT", '"' + name + '"')
                with open(os.path.join(work, "cmds.lbc"), "w") as f:
                    f.write(text)
                for argv, stdin in ((["lbq3v0", "-ydev"], "cmds.lbc"),
                                    (["qlibbatch", "cmds.lbc", "-ydev"], None)):
                    what = f"{argv[0]} {template.split()[0]} names the {kind} {way}"
                    c.refused(what, work, tmp, argv, name, in_file, stdin,
                              names_input=kind != "library")
            drop_aliases(work, in_file)
            os.remove(os.path.join(work, "cmds.lbc"))


def aborted_run_cases(c, work, tmp):
    """A run that fails at its last output puts none of its outputs in place."""
    cases = [
        (["raq3v0", "prog.asm", "-ydev", "-p/proc/x.prn"], ["prog.rel"]),
        (["raq3v0", "prog.asm", "-ydev", "-oprog.rel", "-p/proc/x.prn"], ["prog.rel"]),
        (["lkq3v0", "prog.rel", "-bmath.lib", "-ydev", "-p/proc/x.map"], ["prog.lmf"]),
        (["ocq3v0", "prog.lmf", "-ydev", "-s/proc/x.sym"], ["prog.hex"]),
        (["stq3v0", "s.src", "-ydev", "-e/proc/x.est"], ["s.asm"]),
        # the object is done before the assembler source fails, the lists after it
        (CC + ["-a/proc/x.asm"], ["prog.rel"]),
        (CC + ["-acc.asm", "-x/proc/x.xrf"], ["prog.rel", "cc.asm"]),
        (CC + ["-acc.asm", "-e/proc/x.ecc"], ["prog.rel", "cc.asm"]),
    ]
    for argv, kept in cases:
        c.count += 1
        what = "aborted " + " ".join(argv)
        for k in kept:
            with open(os.path.join(work, k), "wb") as f:
                f.write(b"old output of an earlier run\n")
        before = snapshot(work)
        rc, out = run(argv, work, tmp)
        if rc == 0:
            c.fail(what, f"ended with 0\n{out}")
        if snapshot(work) != before:
            c.fail(what, f"the folder changed\n{out}")
    # The chain's files again for the cases that follow.
    for argv, stdin in PREPARE:
        run(argv, work, tmp, stdin)


def command_input_cases(c, work, tmp):
    """A command input that is a folder is an error, not an empty session."""
    c.count += 2
    fd = os.open(work, os.O_RDONLY)
    try:
        r = subprocess.run([tool("lbq3v0")], cwd=work, stdin=fd, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, env=environment(tmp), timeout=60)
    finally:
        os.close(fd)
    out = r.stdout.decode()
    if r.returncode == 0 or "F5902" not in out or "standard input" not in out:
        c.fail("lbq3v0 < folder", f"exit {r.returncode}\n{out}")
    rc, out = run(["qlibbatch", "."], work, tmp)
    if rc == 0 or "complete." in out or "'.'" not in out:
        c.fail("qlibbatch folder", f"exit {rc}\n{out}")


def help_cases(c, work, tmp):
    """Help into a pipe (and from one): the whole text, no prompt, nothing waited for."""
    for t in ("raq3v0", "lkq3v0", "ocq3v0", "lcnvq3v0", "stq3v0", "lbq3v0", "ccq3v0"):
        c.count += 1
        r = subprocess.run([tool(t), "--"], cwd=work, input=b"", stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, env=environment(tmp), timeout=20)
        out = r.stdout.decode("utf-8", "backslashreplace")
        if r.returncode != 0 or "RETURN" in out or "\n\n\n\n" in out or "-" not in out:
            c.fail(f"{t} -- into a pipe", f"exit {r.returncode}\n{out}")


def message_cases(c, work, tmp):
    """Messages name the file that was tried, as it was written."""
    shutil.copy(os.path.join(work, "prog.prn"), os.path.join(work, "alone.prn"))
    with open(os.path.join(work, "mixed.asm"), "w") as f:
        f.write("$PROCESSOR(q3v0a12)\n$INCLUDE (Missing.Inc)\n\tEND\n")
    unwritable = dict(environment(tmp), TMP="/proc")
    no_tmp = {k: v for k, v in unwritable.items() if k != "TMP"}
    no_tmp["TMPDIR"] = "/proc"
    cases = [
        (["lcnvq3v0", "alone.prn"], None, "'alone.lmf'"),
        (["raq3v0", "mixed.asm", "-ydev"], None, "'Missing.Inc'"),
        (["raq3v0", "prog.asm", "-ydev", "-np", "-no"], unwritable, "'/proc/RAXXXXXX'"),
        (["raq3v0", "prog.asm", "-ydev", "-np", "-no"], no_tmp, "'/proc/RAXXXXXX'"),
        (["lkq3v0", "prog.rel", "-bmath.lib", "-ydev", "-no", "-np"], unwritable,
         "'/proc/LKXXXXXX'"),
        (["lkq3v0", "prog.rel", "-bmath.lib", "-ydev", "-no", "-np"], no_tmp,
         "'/proc/LKXXXXXX'"),
        (["lkq3v0", "prog.rel", "-bmath.lib", "-ydev", "-no", "-np", "-t/proc"], None,
         "'/proc/LKXXXXXX'"),
        # an output folder that cannot be written: the message names the output
        (CC + ["-o/proc/prog.rel"], None, "'/proc/prog.rel'"),
        (CC + ["-a/proc/prog.asm"], None, "'/proc/prog.asm'"),
        (CC + ["-p/proc/prog.ppl"], None, "'/proc/prog.ppl'"),
        (CC + ["-x/proc/prog.xrf"], None, "'/proc/prog.xrf'"),
        (CC + ["-e/proc/prog.ecc"], None, "'/proc/prog.ecc'"),
    ]
    for argv, env, wanted in cases:
        c.count += 1
        rc, out = run(argv, work, tmp, env=env)
        if rc == 0 or wanted not in out:
            c.fail(" ".join(argv), f"exit {rc}, {wanted} not in\n{out}")

    # A source that includes itself: its own message, and the output of an earlier run stays.
    c.count += 1
    with open(os.path.join(work, "self.s"), "w") as f:
        f.write('$PROCESSOR(Q3V0A12)\n#INCLUDE "self.s"\n')
    with open(os.path.join(work, "self.asm"), "w") as f:
        f.write("old output\n")
    rc, out = run(["stq3v0", "self.s", "-ydev"], work, tmp)
    with open(os.path.join(work, "self.asm")) as f:
        kept = f.read() == "old output\n"
    if rc == 0 or "F1103: Illegal include file self.s" not in out or not kept:
        c.fail("stq3v0 including itself", f"exit {rc}, self.asm kept: {kept}\n{out}")
    for n in ("self.s", "self.asm"):
        os.remove(os.path.join(work, n))
    os.remove(os.path.join(work, "alone.prn"))
    os.remove(os.path.join(work, "mixed.asm"))


def main():
    global BIN, DEV
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--dev", required=True)
    a = ap.parse_args()
    BIN, DEV = a.bin, a.dev
    root = tempfile.mkdtemp(prefix="q3v-conflict-")
    try:
        work, tmp = prepare(root)
        keep_pristine(work)
        c = Checker()
        for step in (option_cases, librarian_cases, aborted_run_cases, command_input_cases,
                     help_cases, message_cases):
            step(c, work, tmp)
        for f in c.failures:
            print("FAIL " + f)
        print(f"{c.count} runs, {len(c.failures)} failures")
        return 1 if c.failures else 0
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
