#!/usr/bin/env python3
"""Ctrl-C in the middle of a large run of one tool.

    interrupt_test.py --bin STAGED-BIN TOOL

For the tool, a large input is made in a fresh folder and one uninterrupted run is timed
(the input grows until that run takes at least half a second). Then the outputs of that run
are replaced by "old" files of the same names, the tool is started again with TMP pointing
at an empty folder, and SIGINT goes to its process group (as a terminal's Ctrl-C does) at
several points of the timed run's work before its outputs were put in place. After each interrupt the tool must have ended with its interrupt
exit code, left the TMP folder empty, written no new file in the work folder (no output, no
".q3v*.tmp" partial) and left the old outputs byte for byte as they were. A run that ends
before the signal makes the input grow and the test start over; when it cannot be made long
enough, the test fails.

The compiler driver's test build has no large input to speak of: a stand-in pass waits for
the signal (CCQ3V_TESTPASS_WAIT) and the interrupt comes once it says so. The real passes
are interrupted through ccq3v0_abortpoints, which raises SIGINT, SIGTERM, SIGHUP or SIGQUIT
inside each pass in turn; its outputs must stay those of the earlier run, or be absent.
"""
import argparse
import hashlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

EPOCH = "1767225600"
MIN_RUN = 0.3  # seconds an uninterrupted run must take (large inputs run into the tools' own limits)
FRACTIONS = (0.15, 0.45, 0.7)  # points of the timed run at which the signal goes
MAX_GROWTH = 4  # times the input may grow before the test gives up
INTERRUPT_CODE = 2
OLD = b"old output of an earlier run, must survive the interrupt\n"

BIN = ""


def tool(name):
    return os.path.join(BIN, name)


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


def helper(argv, cwd):
    """Runs a helper step of the input's preparation; it must succeed."""
    r = subprocess.run(argv, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                       env=base_env(os.path.join(cwd, "..", "helper-tmp")))
    if r.returncode != 0:
        sys.exit(f"preparation step {argv} failed ({r.returncode}):\n{r.stdout.decode(errors='replace')}")


def base_env(tmp):
    os.makedirs(tmp, exist_ok=True)
    env = dict(os.environ)
    for k in ("TMPDIR",):
        env.pop(k, None)
    env["TMP"] = tmp
    env["SOURCE_DATE_EPOCH"] = EPOCH
    return env


# ---- inputs -------------------------------------------------------------------------------
# Each maker writes the input of one run into `work` at size `scale` and returns
# (argv, stdin file or None, outputs the uninterrupted run writes).


def asm_source(lines):
    out = []
    n = 0
    seg = 0
    while len(out) < lines:
        # A segment every 8,000 groups (at most 64,000 bytes): a fast run grows the input to
        # millions of lines, which must stay within the assembler's 256 segments.
        if n % 8000 == 0:
            out.append(f"C{seg}\tCSEG")
            seg += 1
        # A label (and a branch to it) every 64 groups keeps a large source below the
        # symbol table's limit.
        labelled = n % 64 == 0
        out.append(f"{'L%d:' % n if labelled else ''}\tMOV\tA, #{n & 0xFF}")
        out.append(f"\tADD\tA, #{(n * 7) & 0xFF}")
        out.append(f"\tBR\tL{n}" if labelled else "\tINC\tA")
        out.append(f"\tDB\t{n & 0xFF}, {(n >> 8) & 0xFF}")
        n += 1
    out.append("\tEND")
    return "\n".join(out) + "\n"


def make_raq3v0(work, scale):
    write(os.path.join(work, "big.asm"), asm_source(300000 * scale))
    return [tool("raq3v0"), "-cq3v0a12", "big.asm", "-np", "-nga"], None, ["big.rel"]


def make_raq3v0_list(work, scale):
    # With the assemble list: the interrupt can come while the list is written.
    write(os.path.join(work, "big.asm"), asm_source(40000 * scale))
    return [tool("raq3v0"), "-cq3v0a12", "big.asm", "-nga"], None, ["big.rel", "big.prn"]


STRUCTURED_BLOCK = """if (A == #1)
\tNOP
elseif (A > #5)
\tMOV A,#2
else
\tNOP
endif
while (CY)
\tNOP
endw
for (A = #0; A < #10; A++)
\tif (CY)
\t\tbreak
\tendif
next
\tX = Y = #0
\tA += #1, CY
""".splitlines()


def make_stq3v0(work, scale):
    out = ["$PROCESSOR(Q3V0A12)", "\tCSEG"]
    n = 0
    while len(out) < 300000 * scale:
        out.append(f"L{n}:\tMOV\tA,#0")
        out.extend(STRUCTURED_BLOCK)
        n += 1
    out.append("\tEND")
    write(os.path.join(work, "big.src"), "\n".join(out) + "\n")
    return [tool("stq3v0"), "big.src"], None, ["big.asm"]


def make_lkq3v0(work, scale):
    # The ROM of the chip bounds the code, so the size is in the symbols: every module has
    # public, local and external symbols by the thousand (publics stay below 64K in all).
    mods, pubs, locs = 16, 4000, 20000 * scale
    rels = []
    for i in range(mods):
        t = (i + 1) % mods
        lines = [f"output m{i}.rel", "chip 0x2A12 dq3v0a12.q3v", f"file m{i}.asm",
                 f"module M{i}", "section ?CSEG code seq", "data " + " ".join(["00"] * 64),
                 f"reloc 0x012 0 P{t}_0 0"]
        lines += [f"public P{i}_{j} 1 {j % 64}" for j in range(pubs)]
        lines += [f"local L{i}_{j} 1 {j % 64}" for j in range(locs)]
        lines += [f"extern P{t}_{j}" for j in range(pubs)]
        write(os.path.join(work, f"m{i}.txt"), "\n".join(lines) + "\n")
        helper([tool("q3vrelgen"), f"m{i}.txt"], work)
        os.remove(os.path.join(work, f"m{i}.txt"))
        rels.append(f"m{i}.rel")
    return [tool("lkq3v0")] + rels + ["-oout.lmf", "-pout.map"], None, ["out.lmf", "out.map"]


def make_ocq3v0(work, scale):
    syms = 400000 * scale
    lines = ["device dq3v0a12.q3v", "chip 0x2A12", "section ROM 0x0000 0x2000 code",
             "pattern 0x0000 0x2000", "file big.asm", "module BIG"]
    lines += [f"symbol S{j} {j % 0x2000} 1 0 {38 if j % 2 else 6}" for j in range(syms)]
    write(os.path.join(work, "big.txt"), "\n".join(lines) + "\n")
    helper([tool("mklmf"), "big.txt", "big.lmf"], work)
    os.remove(os.path.join(work, "big.txt"))
    return [tool("ocq3v0"), "big.lmf"], None, ["big.hex", "big.sym"]


def librarian_input(work, scale):
    # One ADD command (a command holds some 200 names) of large modules: the library is
    # rewritten once, so an interrupt must leave the old one as it was.
    mods, pubs = 200, 1500 * scale
    lines = []
    for i in range(mods):
        lines += [f"output m{i}.rel", "chip 0x2A12 dq3v0a12.q3v", f"file m{i}.asm",
                  f"module M{i}", "section ?CSEG code seq", "data " + " ".join(["00"] * 256)]
        lines += [f"public P{i}_{j} 1 {j % 256}" for j in range(pubs)]
    lines += ["output x.rel", "chip 0x2A12 dq3v0a12.q3v", "file x.asm", "module X",
              "section ?CSEG code seq", "data 00", "public XX 1 0"]
    write(os.path.join(work, "mods.txt"), "\n".join(lines) + "\n")
    helper([tool("q3vrelgen"), "mods.txt"], work)
    os.remove(os.path.join(work, "mods.txt"))
    names = [f"m{i}" for i in range(mods)]
    parts = [" ".join(names[k:k + 10]) for k in range(0, mods, 10)]
    write(os.path.join(work, "cmds.lbc"), "ADD lib " + " &\n".join(parts) + "\nEXIT\n")


def old_library(work):
    # The library the ADD extends: a real one, so the timed run succeeds.
    helper([tool("q3vrelgen"), "-l", "lib.lib", "x.rel"], work)


def make_lbq3v0(work, scale):
    librarian_input(work, scale)
    return [tool("lbq3v0")], "cmds.lbc", ["lib.lib"]


def make_qlibbatch(work, scale):
    librarian_input(work, scale)
    return [tool("qlibbatch"), "cmds.lbc"], None, ["lib.lib"]


def make_lcnvq3v0(work, scale):
    # An assemble list of one module as the assembler lays it out: a code byte every few
    # lines, comment lines between; the object and the load module hold the same bytes.
    lines, code = 600000 * scale, 8000
    out = ["\f", "", "", "Q3V/0 Series Assembler W3.80" + " " * 77 + "Date: 1 Jan 2026 Page:   1",
           "", "", "", "Command:  main.asm -p", "Para-file:", "In-file:  main.asm",
           "Obj-file: main.rel", "Prn-file: main.prn", "", "      Assemble list", "",
           " ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT", ""]

    def src(n, s):
        out.append(f"{n:5d} {n:5d}" + " " * 21 + s)

    src(1, "$PROCESSOR(q3v0a12)")
    src(2, "        NAME    MAIN")
    out.append(f"{3:5d} {3:5d} ----" + " " * 24 + "CSEG")
    n, addr, step = 4, 0, lines // code
    while n < lines:
        if n % step == 0 and addr < code:
            out.append(f"{n:5d} {n:5d} {addr:04X}  {'00':<8s}" + " " * 14 + "NOP")
            addr += 1
        else:
            src(n, f"; comment line {n} with some text")
        n += 1
    src(n, "        END")
    out += ["", "Segment informations:", "", "ADRS  LEN      NAME", "", f"0000  {addr:04X}H    ?CSEG",
            "", " Target chip : Q3V0A12", " Device file : V1.00",
            "Assembly complete,     0 error(s) and     0 warning(s) found. (    0)"]
    write(os.path.join(work, "main.prn"), "\n".join(out) + "\n\x1a")
    write(os.path.join(work, "main.txt"), "\n".join([
        "output main.rel", "chip 0x2A12 dq3v0a12.q3v", "file main.asm", "module MAIN",
        "section ?CSEG code", "data " + " ".join(["00"] * addr), "local ?CSEG 1 0 120",
        "public START 1 0"]) + "\n")
    helper([tool("q3vrelgen"), "main.txt"], work)
    helper([tool("lkq3v0"), "main.rel", "-omain.lmf", "-s", "-np"], work)
    os.remove(os.path.join(work, "main.txt"))
    return [tool("lcnvq3v0"), "main.prn", "-rmain.rel", "-lmain.lmf"], None, ["main.p"]


MAKERS = {
    "raq3v0": make_raq3v0,
    "raq3v0_list": make_raq3v0_list,
    "stq3v0": make_stq3v0,
    "lkq3v0": make_lkq3v0,
    "ocq3v0": make_ocq3v0,
    "lbq3v0": make_lbq3v0,
    "qlibbatch": make_qlibbatch,
    "lcnvq3v0": make_lcnvq3v0,
}
PREPARE_OLD = {"lbq3v0": old_library, "qlibbatch": old_library}


# ---- running ------------------------------------------------------------------------------


def listing(folder):
    return sorted(os.listdir(folder))


def start(argv, work, tmp, stdin, extra_env=None):
    env = base_env(tmp)
    env.update(extra_env or {})
    fin = open(os.path.join(work, stdin), "rb") if stdin else subprocess.DEVNULL
    out = open(os.path.join(work, "..", "stdout"), "wb")
    p = subprocess.Popen(argv, cwd=work, stdin=fin, stdout=out, stderr=subprocess.STDOUT,
                         env=env, start_new_session=True)
    if stdin:
        fin.close()
    out.close()
    return p


def stdout_of(work):
    with open(os.path.join(work, "..", "stdout"), "rb") as f:
        return f.read().decode(errors="replace")


def finish(p, timeout=60):
    try:
        return p.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        p.wait()
        return None


class Failure(Exception):
    pass


class CameAfterCommit(Exception):
    """The signal came after the run had put its complete outputs in place."""


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def check_after_interrupt(name, point, rc, work, tmp, before, olds, complete=None):
    problems = []
    changed = []
    if rc is None:
        problems.append("did not end within 60 s of SIGINT (hang)")
    elif rc != INTERRUPT_CODE:
        problems.append(f"exit code {rc}, expected {INTERRUPT_CODE}")
    left = listing(tmp)
    if left:
        problems.append(f"TMP folder not empty: {left}")
    now = listing(work)
    new = [n for n in now if n not in before]
    if new:
        problems.append(f"new files in the work folder: {new}")
    gone = [n for n in before if n not in now]
    if gone:
        problems.append(f"files removed from the work folder: {gone}")
    for o, data in olds.items():
        path = os.path.join(work, o)
        if os.path.exists(path):
            with open(path, "rb") as f:
                if f.read() != data:
                    changed.append(o)
    if complete and changed and not problems and all(digest(os.path.join(work, o)) == complete[o]
                                                     for o in changed):
        # Every changed output is the complete result: the work was done and committed
        # before the signal came, which is no partial output.
        raise CameAfterCommit()
    problems += [f"old output {o} changed" for o in changed]
    if problems:
        raise Failure(f"{name}: signal at {point}: " + "; ".join(problems) +
                      f"\n--- tool output (tail) ---\n{stdout_of(work)[-1500:]}")


def signature(path):
    try:
        st = os.stat(path)
    except FileNotFoundError:
        return None
    return (st.st_ino, st.st_size, st.st_mtime_ns)


def watch_commit(p, work, outputs, t0):
    """Waits for the run to end; returns the time from t0 at which the first of its outputs
    changed (was put in place), or None when none was seen changing while it ran."""
    paths = [os.path.join(work, o) for o in outputs]
    before = [signature(x) for x in paths]
    deadline = t0 + 300
    while p.poll() is None and time.monotonic() < deadline:
        if any(signature(x) != b for x, b in zip(paths, before)):
            return time.monotonic() - t0
        time.sleep(0.002)
    return None


def run_timed_case(name):
    maker = MAKERS[name]
    scale = 1
    for _ in range(MAX_GROWTH):
        root = tempfile.mkdtemp(prefix=f"q3vintr-{name}-")
        try:
            result = try_scale(name, maker, root, scale)
        finally:
            shutil.rmtree(root, ignore_errors=True)
        if result == "ok":
            return
        scale = result
    raise Failure(f"{name}: the run could not be made long enough to interrupt "
                  f"(input grown {MAX_GROWTH} times)")


def try_scale(name, maker, root, scale):
    """Returns "ok", or the larger scale to start over with."""
    work = os.path.join(root, "work")
    tmp = os.path.join(root, "tmp")
    os.makedirs(work)
    os.makedirs(tmp)
    argv, stdin, outputs = maker(work, scale)
    if name in PREPARE_OLD:
        PREPARE_OLD[name](work)

    # The uninterrupted run: it must succeed and write its outputs.
    olds = {}
    for o in outputs:
        path = os.path.join(work, o)
        if os.path.exists(path):
            with open(path, "rb") as f:
                olds[o] = f.read()
    t0 = time.monotonic()
    p = start(argv, work, tmp, stdin)
    committed = watch_commit(p, work, outputs, t0)
    rc = finish(p, timeout=300)
    took = time.monotonic() - t0
    if rc != 0:
        raise Failure(f"{name}: the uninterrupted run failed with exit code {rc}\n"
                      f"{stdout_of(work)[-1500:]}")
    missing = [o for o in outputs if not os.path.exists(os.path.join(work, o))]
    if missing or listing(tmp):
        raise Failure(f"{name}: the uninterrupted run left TMP {listing(tmp)} / "
                      f"missed outputs {missing}")
    complete = {o: digest(os.path.join(work, o)) for o in outputs}
    # The signals go at points of the work before the outputs were put in place: a tool
    # that spends a part of its run after that (the librarian frees its tables) would
    # otherwise see the late points come after the commit whenever the machine's load
    # makes a run a little faster than the timed one.
    work_time = min(took, committed) if committed is not None else took
    print(f"{name}: scale {scale}: uninterrupted run {took:.2f} s, outputs in place at "
          f"{work_time:.2f} s", flush=True)
    if work_time < MIN_RUN:
        return scale * max(2, int(MIN_RUN * 1.5 / max(work_time, 0.01)) + 1)
    took = work_time

    # Old outputs: the ones that stood before the run, or marker files of the same names.
    for o in outputs:
        if o not in olds:
            olds[o] = OLD + o.encode() + b"\n"
        with open(os.path.join(work, o), "wb") as f:
            f.write(olds[o])
    before = listing(work)

    for frac in FRACTIONS:
        point = f"{frac:.0%} of {took:.2f} s"
        p = start(argv, work, tmp, stdin)
        t0 = time.monotonic()
        deadline = t0 + frac * took
        while time.monotonic() < deadline and p.poll() is None:
            time.sleep(0.005)
        if p.poll() is not None:
            print(f"{name}: ended before the signal at {point}; growing the input", flush=True)
            return scale * 2
        os.killpg(p.pid, signal.SIGINT)
        rc = finish(p)
        if rc == -signal.SIGINT and listing(tmp) == [] and listing(work) == before:
            # On a loaded machine the signal can come before the tool has set up its
            # handlers; the default action ends it with nothing made yet. Try again.
            print(f"{name}: the signal at {point} came before the tool was running; "
                  "trying again", flush=True)
            return scale
        if rc == 0:
            # Finished in the instant between the check and the signal: not an interrupt.
            print(f"{name}: completed despite the signal at {point}; growing the input",
                  flush=True)
            return scale * 2
        try:
            check_after_interrupt(name, point, rc, work, tmp, before, olds, complete)
        except CameAfterCommit:
            print(f"{name}: the signal at {point} came after the outputs were complete; "
                  "growing the input", flush=True)
            return scale * 2
        print(f"{name}: SIGINT at {point}: exit {rc}, nothing left behind", flush=True)
    return "ok"


def run_driver_case():
    """The driver's test build: a pass waits for the signal."""
    name = "ccq3v0_testpasses"
    for waiting, extra in (("sa", {"CCQ3V_TESTPASS_TEMP": "sa"}), ("lo", {})):
        root = tempfile.mkdtemp(prefix=f"q3vintr-{name}-")
        try:
            work = os.path.join(root, "work")
            tmp = os.path.join(root, "tmp")
            os.makedirs(work)
            os.makedirs(tmp)
            write(os.path.join(work, "file.c"), "int x;\n")
            olds = {"file.rel": OLD}
            with open(os.path.join(work, "file.rel"), "wb") as f:
                f.write(OLD)
            before = listing(work)
            log = os.path.join(root, "log")
            env = {"CCQ3V_TESTPASS_LOG": log, "CCQ3V_TESTPASS_BRIEF": "1",
                   "CCQ3V_TESTPASS_WAIT": waiting}
            env.update(extra)
            p = start([tool(name), "-cq3v0a12", "file.c"], work, tmp, None, env)
            deadline = time.monotonic() + 20
            while time.monotonic() < deadline and p.poll() is None:
                if os.path.exists(log) and "waiting" in open(log).read():
                    break
                time.sleep(0.02)
            if p.poll() is not None or time.monotonic() >= deadline:
                finish(p, timeout=5)
                raise Failure(f"{name}: pass {waiting} never waited for the signal\n"
                              f"{stdout_of(work)[-1500:]}")
            if waiting == "sa" and not listing(tmp):
                raise Failure(f"{name}: pass sa left no temporary file to clean up")
            os.killpg(p.pid, signal.SIGINT)
            rc = finish(p)
            check_after_interrupt(name, f"pass {waiting}", rc, work, tmp, before, olds)
            print(f"{name}: SIGINT in pass {waiting}: exit {rc}, nothing left behind", flush=True)
        finally:
            shutil.rmtree(root, ignore_errors=True)


# ---- the compiler's passes --------------------------------------------------------------
# ccq3v0_abortpoints is ccq3v0 with a signal raised inside a chosen pass (as it starts, or
# once it has made a given temporary file). Every output option is in force, so each pass
# has outputs of an earlier run to leave alone; the static model brings its own generator.

ABORT_SIGNALS = ("INT", "TERM", "HUP", "QUIT")
# (pass, temporary file the signal waits for or None, extra options)
ABORT_POINTS = (("sa", None, []), ("xo", None, []), ("cg", None, []), ("cgs", None, ["-sm"]),
                ("po", None, []), ("jo", None, []), ("lo", None, []),
                # the object is staged, the assembler source being written
                ("lo", "$01", []))
C_OUTPUTS = ["unit.rel", "unit.asm", "unit.ppl", "unit.xrf", "unit.ecc", "unit.cer"]


def c_unit(work, variant):
    """A unit with an include file; `variant` changes the code so a new run's outputs differ."""
    write(os.path.join(work, "unit.h"), "#define SCALE %d\nextern int total;\n" % (3 + variant))
    lines = ['#include "unit.h"', "int total;", "unsigned char table[16];",
             f"int variant{variant};"]
    for i in range(300):
        lines += [f"int f{i}(int a, int b)", "{",
                  f"    if (a > {i}) total += a * SCALE; else total -= b;",
                  f"    table[a & 15] = (unsigned char)(b + {i});",
                  f"    return a + b + f{i - 1}(a, b);" if i else "    return a + b;", "}"]
    write(os.path.join(work, "unit.c"), "\n".join(lines) + "\n")


def abort_argv(extra):
    return [tool("ccq3v0_abortpoints"), "-cq3v0a12", "unit.c", "-ounit.rel", "-aunit.asm",
            "-punit.ppl", "-xunit.xrf", "-eunit.ecc", "-seunit.cer"] + extra


def run_abort_case(sig, pass_name, file, extra, earlier):
    name = "ccq3v0_abortpoints"
    point = f"SIG{sig} in pass {pass_name}" + (f" once {file} exists" if file else "") + \
        (" over an earlier run's outputs" if earlier else " with no earlier outputs")
    root = tempfile.mkdtemp(prefix=f"q3vintr-{name}-")
    try:
        work = os.path.join(root, "work")
        tmp = os.path.join(root, "tmp")
        os.makedirs(work)
        os.makedirs(tmp)
        olds = {}
        if earlier:
            c_unit(work, 0)
            p = start(abort_argv(extra), work, tmp, None)
            rc = finish(p)
            made = [o for o in C_OUTPUTS if os.path.exists(os.path.join(work, o))]
            if rc != 0 or not made or listing(tmp):
                raise Failure(f"{name}: the earlier run failed ({rc}), made {made}, left "
                              f"TMP {listing(tmp)}\n{stdout_of(work)[-1500:]}")
            for o in made:
                with open(os.path.join(work, o), "rb") as f:
                    olds[o] = f.read()
        c_unit(work, 1)
        before = listing(work)
        env = {"CCQ3V_ABORT_PASS": pass_name, "CCQ3V_ABORT_SIGNAL": sig}
        if sig in ("HUP", "QUIT"):
            # The temporary folder from TMPDIR, as in a terminal session (an empty TMP
            # counts as unset).
            env.update(TMP="", TMPDIR=tmp)
        if file:
            env["CCQ3V_ABORT_FILE"] = file
        p = start(abort_argv(extra), work, tmp, None, env)
        rc = finish(p)
        check_after_interrupt(name, point, rc, work, tmp, before, olds)
        out = stdout_of(work)
        if "Program aborted.\n" not in out:
            raise Failure(f"{name}: {point}: no \"Program aborted.\" line\n{out[-1500:]}")
        if not earlier:
            left = [o for o in C_OUTPUTS if os.path.exists(os.path.join(work, o))]
            if left:
                raise Failure(f"{name}: {point}: outputs made: {left}")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return point


def run_abortpoints_case():
    for sig in ABORT_SIGNALS:
        for pass_name, file, extra in ABORT_POINTS:
            for earlier in (True, False):
                point = run_abort_case(sig, pass_name, file, extra, earlier)
                print(f"ccq3v0_abortpoints: {point}: exit 2, nothing left behind", flush=True)


def main():
    global BIN
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("tool", choices=sorted(MAKERS) + ["ccq3v0_testpasses", "ccq3v0_abortpoints"])
    a = ap.parse_args()
    BIN = os.path.abspath(a.bin)
    try:
        if a.tool == "ccq3v0_testpasses":
            run_driver_case()
        elif a.tool == "ccq3v0_abortpoints":
            run_abortpoints_case()
        else:
            run_timed_case(a.tool)
    except Failure as e:
        print(f"FAIL {e}", flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
