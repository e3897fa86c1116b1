#!/usr/bin/env python3
"""The product medium as a user gets it: the staged medium template copied into a folder of
its own (no installed tree or library folder anywhere near it), and the device-file installer
of that copy refusing bad input.

  - every program of the copy (install, setup, devfilereg, the tools package's SETUP) finds the libraries it loads
    beside itself: `ldd` reports none missing;
  - devfilereg /X of the copy, driven by a scenario that answers its messages, for each
    refused input: the message it shows (naming the file or key and the reason) and the exit
    code the tool installer reads; a refused run changes neither the destination folder nor
    the registry store;
  - devfilereg of the copy started by hand (no store given) registering into the
    installation whose devfilereg PATH finds, nothing beside the medium; with none on PATH,
    message 11 and exit 1;
  - the tool installer of the copy started by hand looking for the tools already installed,
    and proposing their folder, in that installation (the device file alone may then be
    installed); with none on PATH, message 133; no store written, nothing beside the medium;
  - the tools package's SETUP of the copy refusing a hand-over without a destination and a
    package without its tree, naming the file and the reason, without DONE.

Each case's transcript (the work folder written @W@) is compared with
tests/install/media/CASE.txt; Q3V_UPDATE_GOLDEN=1 rewrites them.

    check_media.py [--tools-package] STAGE
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
ONEPART = os.path.join(SOURCE, "install", "devfilereg", "testdata", "onepart")
UPDATE = os.environ.get("Q3V_UPDATE_GOLDEN") == "1"
failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAILED:", what)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def tree(folder):
    """Every file below the folder with its bytes (the state a refused run must not change)."""
    out = {}
    for root, _, files in os.walk(folder):
        for n in files:
            if n.endswith(".lock"):
                continue
            p = os.path.join(root, n)
            with open(p, "rb") as f:
                out[os.path.relpath(p, folder)] = f.read()
    return out


def product(work, stage, kavsetup=None, inf=None, device=True):
    """A one-part device-file product below work/product; its KAVSETUP.INI path."""
    p = os.path.join(work, "product")
    with open(os.path.join(ONEPART, "KAVSETUP.INI"), encoding="utf-8") as f:
        ks = f.read()
    with open(os.path.join(ONEPART, "SETUP.INF"), encoding="utf-8") as f:
        si = f.read()
    write(os.path.join(p, "KAVSETUP.INI"), kavsetup(ks) if kavsetup else ks)
    write(os.path.join(p, "SETUP.INF"), inf(si) if inf else si)
    write(os.path.join(p, "disk1.tag"), "")
    if device:
        shutil.copy(os.path.join(stage, "dev", "dq3v0a12.q3v"), os.path.join(p, "DQ3V0A12.DEV"))
    return os.path.join(p, "KAVSETUP.INI")


def truncated(text):
    """The description cut short after its [ToolInfo] section."""
    return text[:text.index("[Product]")]


CASES = [
    # name, answers of the scenario, KAVSETUP.INI change, SETUP.INF change, device on the
    # product disk, tools installed (RootDir), exit code
    ("truncated-kavsetup", ["answer 101 OK"], truncated, None, True, True, 1),
    # The disk holds its first file but not its second: not even the first is copied.
    ("missing-medium-file", ["answer 12 OK", "wait idle", "press-finish"], None,
     lambda inf: inf + "1,DQ3V0B48.DEV,,,,,,,,,,,,,,2048\n", True, True, 1),
    ("no-tools", ["answer 11 OK"], None, None, True, False, 1),
    ("missing-setup-inf", ["answer 950 OK"], None, "remove", True, True, 1),
]


def run_case(name, answers, ks, inf, device, tools, want, medium, stage, root):
    work = os.path.join(root, name)
    store = os.path.join(work, "registry")
    os.makedirs(store)
    tools_dir = os.path.join(work, "Tools")
    os.makedirs(os.path.join(tools_dir, "setup"))
    if tools:
        write(os.path.join(store, "HKEY_LOCAL_MACHINE.ini"),
              "; q3v0 registry store\n[SOFTWARE\\KAV Electronics Tools\\Installer\\Settings]\n"
              f"RootDir={tools_dir}\nGroup=Q3V0 Tools\n")
    path = product(work, stage, ks, None if inf == "remove" else inf, device)
    if inf == "remove":
        os.remove(os.path.join(os.path.dirname(path), "SETUP.INF"))
    steps = ["wait idle"]
    for a in answers:
        # The wizard's last page shows the outcome; Finish ends the run.
        steps.append("click id12325" if a == "press-finish" else a)
    write(os.path.join(work, "scenario"), "\n".join(steps) + "\n")
    before = tree(work)
    env = {k: v for k, v in os.environ.items() if not k.startswith("Q3V_SCENARIO")}
    transcript = os.path.join(root, name + ".transcript")
    env.update(Q3V_REGISTRY=store, Q3V_WINDIR=os.path.join(work, "windir"),
               QT_QPA_PLATFORM="offscreen", Q3V_SCENARIO=os.path.join(work, "scenario"),
               Q3V_SCENARIO_TRANSCRIPT=transcript, Q3V_SCENARIO_CASE=name,
               LANG="C.UTF-8", LC_ALL="C.UTF-8", XDG_RUNTIME_DIR=os.path.join(work, "run"),
               XDG_DATA_HOME=os.path.join(work, "share"), Q3V_GUI_SHOTS=os.path.join(root, "shots"))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    p = subprocess.run([os.path.join(medium, "devfilereg"), "/LE", "/X" + path], cwd=work,
                       env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=90)
    check(p.returncode == want, f"{name}: exit {p.returncode}, expected {want}:\n"
          + p.stdout.decode("utf-8", "replace"))
    after = tree(work)
    changed = sorted(k for k in set(before) | set(after)
                     if before.get(k) != after.get(k) and not k.startswith(("run/", "scenario")))
    check(not changed, f"{name}: a refused run changed {changed}")
    text = ""
    if os.path.exists(transcript):
        with open(transcript, encoding="utf-8") as f:
            text = f.read().replace(work, "@W@")
    golden = os.path.join(HERE, "media", name + ".txt")
    if UPDATE:
        write(golden, text)
    else:
        with open(golden, encoding="utf-8") as f:
            check(f.read() == text, f"{name}: transcript differs from {golden}:\n{text}")


def hand_run(work, stage, inst, on_path, root_dir, scenario, transcript):
    """The installation a user's PATH finds (inst/bin/devfilereg, its machine-wide store with
    RootDir) and the environment of a program started by hand: no store named, a fresh home;
    the scenario given when `scenario` is not None. The installation's store file."""
    os.makedirs(os.path.join(inst, "bin"))
    os.symlink(os.path.join(stage, "bin", "devfilereg"), os.path.join(inst, "bin", "devfilereg"))
    machine = os.path.join(inst, "etc", "q3v0", "registry", "HKEY_LOCAL_MACHINE.ini")
    write(machine, "; q3v0 registry store\n[SOFTWARE\\KAV Electronics Tools\\Installer\\Settings]\n"
          f"RootDir={root_dir}\nGroup=Q3V0 Tools\n")
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("Q3V_SCENARIO", "Q3V_REGISTRY", "Q3V_MACHINE_REGISTRY"))}
    env.update(PATH=(os.path.join(inst, "bin") + ":" if on_path else "") + "/usr/bin:/bin",
               XDG_CONFIG_HOME=os.path.join(work, "config"), HOME=work,
               Q3V_WINDIR=os.path.join(work, "windir"), QT_QPA_PLATFORM="offscreen",
               LANG="C.UTF-8", LC_ALL="C.UTF-8",
               XDG_RUNTIME_DIR=os.path.join(work, "run"), XDG_DATA_HOME=os.path.join(work, "share"),
               Q3V_GUI_SHOTS=os.path.join(os.path.dirname(work), "shots"))
    if scenario is not None:
        write(os.path.join(work, "scenario"), scenario)
        env.update(Q3V_SCENARIO=os.path.join(work, "scenario"),
                   Q3V_SCENARIO_TRANSCRIPT=transcript, Q3V_SCENARIO_CASE=os.path.basename(work))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    return machine, env


def hand_checks(name, medium, work, transcript, fallback):
    """Nothing beside the medium, nothing in the user's store; the golden: the scenario's
    transcript, else `fallback`."""
    beside = sorted(set(os.listdir(os.path.dirname(medium))) - {"medium"})
    check(not beside, f"{name}: written beside the medium: {beside}")
    check(not os.path.exists(os.path.join(work, "config", "q3v0", "registry", "HKEY_LOCAL_MACHINE.ini")),
          f"{name}: the machine-wide store written among the user's")
    text = fallback.replace(work, "@W@")
    if os.path.exists(transcript):
        with open(transcript, encoding="utf-8") as f:
            text = f.read().replace(work, "@W@")
    golden = os.path.join(HERE, "media", name + ".txt")
    if UPDATE:
        write(golden, text)
    else:
        with open(golden, encoding="utf-8") as f:
            check(f.read() == text, f"{name}: transcript differs from {golden}:\n{text}")


def started_by_hand(medium, stage, root):
    """devfilereg of the copy run by hand: no store named by the environment, so it takes the
    machine-wide store of the installation on PATH (as that installation's own devfilereg
    would); the device lands there and nothing is written beside the medium."""
    for name, on_path, want in [("by-hand", True, 0), ("by-hand-no-installation", False, 1)]:
        work = os.path.join(root, name)
        tools_dir = os.path.join(work, "Tools")
        os.makedirs(os.path.join(tools_dir, "setup"))
        path = product(work, stage)
        transcript = os.path.join(root, name + ".transcript")
        # The wizard of a one-disk product runs to its end by itself; message 11 is answered.
        machine, env = hand_run(work, stage, os.path.join(work, "inst"), on_path, tools_dir,
                                None if on_path else "wait idle\nanswer 11 OK\n", transcript)
        p = subprocess.run([os.path.join(medium, "devfilereg"), "/LE", "/X" + path], cwd=work,
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=90)
        check(p.returncode == want, f"{name}: exit {p.returncode}, expected {want}:\n"
              + p.stdout.decode("utf-8", "replace"))
        with open(machine, encoding="utf-8") as f:
            store = f.read()
        check(("DQ3V0A12.DEV" in store) == on_path,
              f"{name}: the installation's store {'lacks' if on_path else 'has'} the device:\n{store}")
        hand_checks(name, medium, work, transcript, store)


INSTALL_INI = ("[CD]\r\nBASE=Q3V0 Tools\r\nDEVFILEREG=devfilereg\r\nTK=1\r\n[Package]\r\n"
               "1 Q3V0 Tools\r\n[Package1]\r\nPath=TOOLS\r\nMenu=1\r\n[Product1_0]\r\n"
               "Product=Q3V0 Tools\r\nFileSize=1000\r\n[DF]\r\nDF1\r\n")


def installer_started_by_hand(medium, stage, root):
    """The tool installer of a copy run by hand, on a medium of the tools and one device-file
    package: it looks for the tools already installed, and proposes their folder, in the
    installation on PATH (whose RootDir is its own prefix, as the tools' setup records it),
    never beside the medium. With it, the device file alone may be installed (the
    confirmation, cancelled); with none on PATH, the default prefix has no tools (message 133).
    No store is written."""
    for name, on_path in [("install-by-hand", True), ("install-by-hand-no-installation", False)]:
        work = os.path.join(root, name)
        copy = os.path.join(work, "copy", "medium")
        shutil.copytree(medium, copy, symlinks=True)
        write(os.path.join(copy, "INSTALL.INI"), INSTALL_INI)
        os.makedirs(os.path.join(copy, "DF1"))
        for f in ("KAVSETUP.INI", "SETUP.INF"):
            shutil.copy(os.path.join(ONEPART, f), os.path.join(copy, "DF1", f))
        inst = os.path.join(work, "inst")
        answer = "answer 121 Cancel" if on_path else "answer 133 OK"
        transcript = os.path.join(root, name + ".transcript")
        machine, env = hand_run(work, stage, inst, on_path, inst,
                                # The device file alone: the tools unchecked, Install.
                                f"wait idle\nshot start\nclick id1007 6 6\nclick id1002\n{answer}\n"
                                "wait idle\nclick id1\n", transcript)
        before = tree(inst)
        p = subprocess.run([os.path.join(copy, "install"), "/LE"], cwd=work, env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=90)
        check(p.returncode == 0, f"{name}: exit {p.returncode}:\n" + p.stdout.decode("utf-8", "replace"))
        check(tree(inst) == before, f"{name}: the installation changed")
        check(not os.path.exists(os.path.join(work, "windir")), f"{name}: a hand-over was written")
        hand_checks(name, copy, work, transcript, "")


def tools_setup_refusals(medium, root):
    """The tools package's SETUP of the copy (which has no installed tree) refuses a hand-over
    without a destination and a package without its tree: exit 1, the file named with the
    reason, no DONE for the installer, no destination made."""
    windir = os.path.join(root, "setup-windir")
    dest = os.path.join(root, "setup-dest")
    files = os.path.join(medium, "TOOLS", "files")
    for name, mode, want in [
            ("no destination", "[MODE]\r\nBASE=Q3V0 Tools\r\n",
             os.path.join(windir, "KAVCDINS.INI") + ": [MODE] DIR names no absolute folder (\"\")"),
            ("no tree", f"[MODE]\r\nDIR={dest}\r\n",
             f"cannot read {files}: No such file or directory")]:
        write(os.path.join(windir, "KAVCDINS.INI"), mode)
        env = dict(os.environ, Q3V_WINDIR=windir)
        p = subprocess.run([os.path.join(medium, "TOOLS", "SETUP")], env=env, cwd=root,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=60)
        check(p.returncode == 1 and p.stdout == "SETUP: " + want + "\n",
              f"tools setup, {name}: exit {p.returncode}, said {p.stdout!r}")
        with open(os.path.join(windir, "KAVCDINS.INI"), encoding="utf-8") as f:
            check("DONE" not in f.read(), f"tools setup, {name}: DONE written")
        check(not os.path.exists(dest), f"tools setup, {name}: {dest} made")


def main():
    # --tools-package: the medium carries the tools package (a build without it has none).
    package = "--tools-package" in sys.argv[1:]
    stage = os.path.abspath([a for a in sys.argv[1:] if a != "--tools-package"][0])
    root = tempfile.mkdtemp(prefix="q3v-media-")
    try:
        medium = os.path.join(root, "copy", "medium")
        # The tools package's installed tree is the build's own programs (checked by the
        # installation tests); its setup program is the medium's.
        payload = os.path.join(stage, "media", "TOOLS", "files")
        shutil.copytree(os.path.join(stage, "media"), medium,
                        ignore=lambda d, names: ["files"] if os.path.join(d, "files") == payload else [])
        for prog in ("install", "setup", "devfilereg") + (("TOOLS/SETUP",) if package else ()):
            p = subprocess.run(["ldd", os.path.join(medium, prog)], stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True)
            check(p.returncode == 0 and "not found" not in p.stdout,
                  f"{prog} of the copied medium finds its libraries:\n{p.stdout}")
            check(os.path.join(stage, "lib") not in p.stdout,
                  f"{prog} of the copied medium loads nothing of the build's lib:\n{p.stdout}")
        for case in CASES:
            run_case(*case, medium, stage, root)
        started_by_hand(medium, stage, root)
        installer_started_by_hand(medium, stage, root)
        if package:
            tools_setup_refusals(medium, root)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
