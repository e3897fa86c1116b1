#!/usr/bin/env python3
"""Installs the build into a fresh prefix (cmake --install, what `make install` runs) and
uses the installed tools from a project folder elsewhere:

  - the layout: programs and instruction-set files in bin, the sample device files in dev,
    the folders lib and inc;
  - a library built with the installed assembler and librarian and put into PREFIX/lib is
    found by the installed linker from its file name alone (-bq3vtest), without LIBQ3V0 or
    a registry value, and the linked program runs;
  - before the library is installed the same link fails with F3902, so it was PREFIX/lib
    that held it;
  - a registered LIB1 folder comes first: its own q3vtest.lib is taken;
  - the registry folders: the install step imported the shipped settings into
    PREFIX/etc/q3v0/registry; without Q3V_REGISTRY the installed q3vreg writes the user's
    roots to $XDG_CONFIG_HOME/q3v0/registry (else ~/.config/q3v0/registry) and the machine
    roots to PREFIX/etc/q3v0/registry; a machine folder that cannot be written refuses the
    write and leaves the user's roots usable; the imported settings name the prefix (the
    tools' root, the series' device folder) and register the series and its devices.

    check_install.py CMAKE BUILD_DIR Q3VSIM
"""
import os
import shutil
import subprocess
import sys
import tempfile

LIB_MODULE = """; Library member: A = A + {step}.
$PROCESSOR(q3v0a12)
	NAME	INCMOD
	PUBLIC	INCA
	CSEG
INCA:	ADD	A, #{step}
	RET
	END
"""

MAIN = """; Calls INCA from the library and stores A at FD00H.
$PROCESSOR(q3v0a12)
	NAME	MAIN
	PUBLIC	START, RES
	EXTRN	INCA
VECT	CSEG	AT 0
	DW	START
	CSEG
START:	MOVW	SP, #0FE00H
	MOV	A, #40H
	CALL	!INCA
	MOV	!RES, A
	HALT
	DSEG
RES:	DS	1
	END
"""

failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAILED:", what)


def run(argv, cwd, env, stdin=None):
    p = subprocess.run(argv, cwd=cwd, env=env, input=stdin, capture_output=True, text=True,
                       timeout=60)
    return p.returncode, p.stdout + p.stderr


def build_library(bin_dir, folder, step, env):
    """q3vtest.lib with INCA adding `step`, made with the installed tools in `folder`."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "inca.asm"), "w") as f:
        f.write(LIB_MODULE.format(step=step))
    rc, out = run([os.path.join(bin_dir, "raq3v0"), "inca.asm", "-np"], folder, env)
    check(rc == 0, f"assembling the library member in {folder}:\n{out}")
    rc, out = run([os.path.join(bin_dir, "lbq3v0")], folder, env, "CREATE q3vtest inca\nEXIT\n")
    lib = os.path.join(folder, "q3vtest.lib")
    check(rc == 0 and os.path.isfile(lib), f"creating q3vtest.lib in {folder}:\n{out}")
    return lib


def read(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except OSError:
        return None


def check_registry_folders(root, prefix):
    machine = os.path.join(prefix, "etc", "q3v0", "registry", "HKEY_LOCAL_MACHINE.ini")
    check("[SOFTWARE\\KAV Tools\\KAVDEV]" in (read(machine) or ""),
          f"the install step imported the shipped settings into {machine}")
    # What a user needs to make a project at once: the series, its devices in PREFIX/dev
    # and the tools' root, all naming this prefix.
    text = read(machine) or ""
    for line in ("Series1=Q3V0.OX", "Dev=Q3V0.DEV", "Name=Q3V0 Series", f"RootDir={prefix}",
                 f"Dir={prefix}/dev", "Q3V0A12=dq3v0a12.q3v"):
        check(line + "\n" in text, f"{machine} holds {line}")
    q3vreg = os.path.join(prefix, "bin", "q3vreg")
    env = {k: v for k, v in os.environ.items() if k not in ("Q3V_REGISTRY", "XDG_CONFIG_HOME")}
    env.update(HOME=os.path.join(root, "home"), XDG_CONFIG_HOME=os.path.join(root, "config"))
    user_key = "HKEY_CURRENT_USER\\Software\\KAV Tools\\Orvex"
    rc, out = run([q3vreg, "set", user_key, "Tab", "4"], root, env)
    check(rc == 0 and "Tab=4" in (read(os.path.join(root, "config", "q3v0", "registry",
                                                     "HKEY_CURRENT_USER.ini")) or ""),
          f"the user's roots below XDG_CONFIG_HOME:\n{out}")
    rc, out = run([q3vreg, "set", "HKEY_LOCAL_MACHINE\\SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.CC",
                   "HELP1", "x"], root, env)
    check(rc == 0 and "HELP1=x" in (read(machine) or ""), f"the machine roots in PREFIX/etc:\n{out}")
    del env["XDG_CONFIG_HOME"]
    rc, out = run([q3vreg, "set", user_key, "Tab", "8"], root, env)
    check(rc == 0 and "Tab=8" in (read(os.path.join(root, "home", ".config", "q3v0", "registry",
                                                     "HKEY_CURRENT_USER.ini")) or ""),
          f"the user's roots below HOME without XDG_CONFIG_HOME:\n{out}")
    # A tree whose etc cannot hold the machine folder (a file stands in its place).
    other = os.path.join(root, "readonly")
    os.makedirs(os.path.join(other, "bin"))
    shutil.copy(q3vreg, os.path.join(other, "bin", "q3vreg"))
    with open(os.path.join(other, "etc"), "w") as f:
        f.write("not a folder")
    rc, out = run([os.path.join(other, "bin", "q3vreg"), "set",
                   "HKEY_LOCAL_MACHINE\\SOFTWARE\\A", "v", "1"], root, env)
    check(rc == 1 and "cannot write " + os.path.join(other, "etc") in out,
          f"a write to an unwritable machine folder is refused:\n{out}")
    rc, out = run([os.path.join(other, "bin", "q3vreg"), "get", user_key, "Tab"], root, env)
    check(rc == 0 and out.strip() == "8", f"the user's roots still read:\n{out}")


def main():
    cmake, build, q3vsim = sys.argv[1:4]
    root = tempfile.mkdtemp(prefix="q3v-install-")
    try:
        prefix = os.path.join(root, "prefix")
        p = subprocess.run([cmake, "--install", build, "--prefix", prefix],
                           capture_output=True, text=True, timeout=300)
        if p.returncode != 0:
            print(p.stdout + p.stderr)
            return 1
        bin_dir = os.path.join(prefix, "bin")
        for name in ("raq3v0", "lkq3v0", "lbq3v0", "raq3v0.is0", "raq3v0.is1", "raq3v0.is2"):
            check(os.path.isfile(os.path.join(bin_dir, name)), f"bin/{name} installed")
        # The media programs stay on the medium: an `install` on PATH would shadow install(1).
        for name in ("install", "setup"):
            check(not os.path.exists(os.path.join(bin_dir, name)), f"bin/{name} not installed")
        for chip in ("a12", "b48", "c32", "d16"):
            check(os.path.isfile(os.path.join(prefix, "dev", f"dq3v0{chip}.q3v")),
                  f"dev/dq3v0{chip}.q3v installed")
        for folder in ("lib", "inc"):
            check(os.path.isdir(os.path.join(prefix, folder)), f"{folder} folder installed")

        # Nothing set by the user: no library variable, an empty registry store, and only
        # the system folders on PATH (the installed tools are started by their path).
        env = {k: v for k, v in os.environ.items() if not k.endswith("Q3V0")}
        env.update(Q3V_REGISTRY=os.path.join(root, "registry"), PATH="/usr/bin:/bin",
                   SOURCE_DATE_EPOCH="1767225600", TMP=root, TMPDIR=root)

        project = os.path.join(root, "project")
        os.makedirs(project)
        with open(os.path.join(project, "main.asm"), "w") as f:
            f.write(MAIN)
        rc, out = run([os.path.join(bin_dir, "raq3v0"), "main.asm", "-np"], project, env)
        check(rc == 0, f"assembling main.asm with the installed assembler:\n{out}")
        link = [os.path.join(bin_dir, "lkq3v0"), "main.rel", "-bq3vtest", "-omain.lmf", "-np"]

        rc, out = run(link, project, env)
        check(rc != 0 and "F3902" in out, f"link before the library is installed:\n{out}")

        lib = build_library(bin_dir, os.path.join(root, "libsrc"), 1, env)
        shutil.copy(lib, os.path.join(prefix, "lib", "q3vtest.lib"))
        rc, out = run(link, project, env)
        check(rc == 0, f"link with q3vtest.lib in PREFIX/lib:\n{out}")
        rc, out = run([q3vsim, "-d", os.path.join(prefix, "dev", "dq3v0a12.q3v"),
                       "--expect", "FD00H=41", "main.lmf"], project, env)
        check(rc == 0, f"running the program linked with PREFIX/lib/q3vtest.lib:\n{out}")

        reg = build_library(bin_dir, os.path.join(root, "reglib"), 2, env)
        # The registry store's file for HKEY_LOCAL_MACHINE (platform/registry.h).
        os.makedirs(env["Q3V_REGISTRY"], exist_ok=True)
        with open(os.path.join(env["Q3V_REGISTRY"], "HKEY_LOCAL_MACHINE.ini"), "w") as f:
            f.write("[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.LANG]\n")
            f.write("LIB1=" + os.path.dirname(reg) + "/\n")
        rc, out = run(link, project, env)
        check(rc == 0, f"link with a registered LIB1 folder:\n{out}")
        rc, out = run([q3vsim, "-d", os.path.join(prefix, "dev", "dq3v0a12.q3v"),
                       "--expect", "FD00H=42", "main.lmf"], project, env)
        check(rc == 0, f"the registered folder's library comes first:\n{out}")
        check_registry_folders(root, prefix)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
