#!/usr/bin/env python3
"""Runs one GUI scenario case: a window program driven by its scenario in a fresh folder.

A case is a folder below tests/gui with
  scenario   the steps the program's built-in driver runs (ui/testing/scenario_parse.h)
  program    the CMake target of the program, one line (optional, default orvex)
  args       the program's arguments, one line, split like a shell would split them but
             never run through a shell; @W@, @SOURCE@, @BIN@ and @STAGE@ stand for the work
             folder, the top of the source tree, the staged bin folder and the staged tree
  files/     fixture files copied into the work folder first (optional)
  files.py   a script run with the work folder as its argument after the copy, for fixtures
             too large to keep (optional); Q3V_STAGE names the staged tree (the view the
             program sees, below), Q3V_BUILD the build folder (test programs and fakes)
  env        NAME=VALUE lines added to the environment (optional)
  exit       the exit status the run must end with (optional, default 0: passed; 1 is a
             failed scenario, 2 a bad one; -N the end by signal N)
  offscreen  an empty marker: the case also runs offscreen in every test run
  window-manager  an empty marker: the case also runs under a window manager (openbox),
             which moves the activation and the keyboard between windows as a desktop
             does; the same goldens hold
  medium     one line, a folder below the work folder (the product medium) and optionally
             the program's name there (default: its file name). The staged medium
             template (stage/media) is copied into the folder and the program runs from
             there, as media programs do (they find their libraries beside them)
  installed  an empty marker: the program runs from a fresh installation of the build
             (cmake --install into a temporary prefix) with a fresh home and no
             Q3V_REGISTRY, so it sees the settings the install step recorded in the
             installation's machine-wide store and nothing else; files it writes name the
             prefix @PREFIX@
  restart/   a second run of the program after the first ended, in the same work folder,
             registry store and runtime folder: its own "scenario", "args" and "exit"
             (optional; "exit" defaults to the first run's);
             its transcript is "restart-transcript.txt", its shots <name>-restart
  after.py   a script run with the work folder as its argument after the runs, before the
             comparison: it turns a file whose bytes depend on the length of the work
             folder's path (an offset that moves with a path in the file) into a text dump
             of its fields (optional)
  store      the user's registry store after the runs is "store.txt"; each line of this
             file is a regular expression of value names whose values are masked (layout
             blobs that depend on the toolkit)
  ignore     glob patterns, one a line, of files the run writes in the work folder that
             are the toolkit's own (a file dialog's QtProject.conf below a home folder the
             case moved into the work folder); they are left out of the comparison
  expected/  the reviewed golden files: "transcript.txt" (the steps, the prompts shown with
             their ids, the final title and status panes, the verdict) and every file the
             program writes in its work folder, the work folder's path written as @W@,
             the staged tree's as @STAGE@; a relative path to the staged tree is written
             as @STAGE_REL@ when it leads from the file's own folder, otherwise as the
             "../" that lead from its folder up to the work folder followed by
             @STAGE_FROM_W@ (the staged tree relative to the work folder): a listing in
             demo/out that names it from the project folder demo reads
             "../@STAGE_FROM_W@/lib/s0l.rel" wherever the clone and the temporary folder
             lie. The staged tree the program sees is a view of it at a path of fixed
             length in /tmp (hard links, run_case.stage_view): maps and listings that fold
             its path hold wherever the build folder lies

The shots land in <shots>/<name>/ with an index.html; they are looked at, never compared.
Set Q3V_UPDATE_GOLDEN=1 to rewrite expected/ from the run; review the difference before
committing it.
"""
import argparse
import fnmatch
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "e2e"))
from run_case import (EPOCH, compare_goldens, in_view, mask_paths, quote_blind,  # noqa: E402
                      remove_stage_view, snapshot, stage_view, work_parent, write_goldens)


def read_env(path, subst):
    env = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if line and not line.startswith("#"):
                    k, _, v = line.partition("=")
                    env[k] = subst(v)
    return env


def link_or_copy(src, dst):
    """The programs as hard links where the file system allows (they are large and never
    written), everything else as a copy. A file the case brought (its own control file of
    the medium) stays."""
    if os.path.lexists(dst):
        return
    if os.access(src, os.X_OK):
        try:
            os.link(src, dst)
            return
        except OSError:
            pass
    shutil.copy2(src, dst)


def store_dump(mask_file):
    """The files of the registry store folder, each under a heading, masked values replaced."""
    with open(mask_file, encoding="utf-8") as f:
        masks = [re.compile(l.strip()) for l in f if l.strip() and not l.startswith("#")]
    folder = os.environ.get("Q3V_REGISTRY", "")
    dump = []
    for root, _, files in os.walk(folder):
        for n in sorted(f for f in files if not f.endswith(".lock")):
            path = os.path.join(root, n)
            dump.append(f"== {os.path.relpath(path, folder)} ==")
            with open(path, encoding="utf-8", errors="backslashreplace") as f:
                for line in f.read().splitlines():
                    name = line.split("=", 1)[0].strip().strip('"')
                    if "=" in line and any(m.fullmatch(name) for m in masks):
                        line = line.split("=", 1)[0] + "=<masked>"
                    dump.append(line)
    return ("\n".join(dump) + "\n").encode("utf-8")


def start_window_manager(out):
    """Starts openbox on the display and waits until it manages the screen (its start-up
    command has run); None when it does not come up within 10 s."""
    ready = os.path.join(out, "wm-ready")
    home = os.path.join(out, "wm-home")
    os.makedirs(home, exist_ok=True)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_CACHE_HOME=os.path.join(home, "cache"))
    wm = subprocess.Popen(["openbox", "--sm-disable", "--startup", "touch " + shlex.quote(ready)],
                          env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if os.path.exists(ready):
            return wm
        if wm.poll() is not None:
            return None
        time.sleep(0.05)
    wm.kill()
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--name", required=True, help="the shots' folder name")
    ap.add_argument("--shots", required=True)
    ap.add_argument("--bin", default="")
    ap.add_argument("--stage", default="")
    ap.add_argument("--cmake", default="cmake")
    ap.add_argument("--source", default=os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__)))))
    ap.add_argument("--window-manager", action="store_true",
                    help="run the program under a window manager started on the display")
    ap.add_argument("case")
    a = ap.parse_args()
    case = os.path.abspath(a.case)
    update = os.environ.get("Q3V_UPDATE_GOLDEN") == "1"
    exp_dir = os.path.join(case, "expected")

    # Real paths: the programs name their folders as the system gives them back (getcwd).
    # Both folders lie in /tmp like the e2e work folder, wherever TMPDIR points: listings
    # and maps fold the paths of the work folder and of the installation at fixed columns.
    work = os.path.realpath(tempfile.mkdtemp(prefix="q3v-gui-", dir=work_parent()))
    out = os.path.realpath(tempfile.mkdtemp(prefix="q3v-gui-out-", dir=work_parent()))
    # The staged tree too, as a view at a path of fixed length (run_case.stage_view); the
    # program runs from it when it is one of the staged ones.
    real_stage = os.path.realpath(a.stage) if a.stage else ""
    if a.stage:
        a.stage = stage_view(real_stage)
        a.bin = in_view(a.bin, real_stage, a.stage) if a.bin else a.bin
        a.program = in_view(a.program, real_stage, a.stage)
    wm = None
    try:
        if a.window_manager:
            wm = start_window_manager(out)
            if wm is None:
                print("the window manager (openbox) did not start")
                return 1
        def subst(s):
            return (s.replace("@W@", work).replace("@SOURCE@", a.source)
                    .replace("@BIN@", a.bin).replace("@STAGE@", a.stage))

        if os.path.isdir(os.path.join(case, "files")):
            shutil.copytree(os.path.join(case, "files"), work, dirs_exist_ok=True)
        if os.path.exists(os.path.join(case, "files.py")):
            subprocess.run([sys.executable, os.path.join(case, "files.py"), work], check=True,
                           env=dict(os.environ, Q3V_STAGE=a.stage,
                                    Q3V_BUILD=os.path.dirname(real_stage)))
        program = a.program
        if os.path.exists(os.path.join(case, "medium")):
            with open(os.path.join(case, "medium"), encoding="utf-8") as f:
                words = f.read().split()
            medium = os.path.join(work, words[0])
            # The tools package's tree (an installed tree) stays where it is: a link to it
            # keeps it out of the copy and out of the work folder's snapshots.
            payload = os.path.join(a.stage, "media", "TOOLS", "files")
            shutil.copytree(os.path.join(a.stage, "media"), medium, dirs_exist_ok=True,
                            symlinks=True, copy_function=link_or_copy,
                            ignore=lambda d, names: ["files"] if os.path.join(d, "files") == payload else [])
            if os.path.isdir(payload) and os.path.isdir(os.path.join(medium, "TOOLS")):
                os.symlink(payload, os.path.join(medium, "TOOLS", "files"))
            program = os.path.join(medium, words[1] if len(words) > 1 else os.path.basename(a.program))
        prefix = None
        if os.path.exists(os.path.join(case, "installed")):
            prefix = os.path.join(out, "prefix")
            r = subprocess.run([a.cmake, "--install", os.path.dirname(real_stage), "--prefix", prefix],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
            if r.returncode != 0:
                print("the installation failed:\n" + r.stdout.decode("utf-8", "backslashreplace"))
                return 1
            program = os.path.join(prefix, "bin", os.path.basename(a.program))
        before = snapshot(work)
        env = dict(os.environ)
        env.update(SOURCE_DATE_EPOCH=EPOCH, TZ="UTC", LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   TMPDIR=out, Q3V_SCENARIO_EXPECTED=exp_dir, Q3V_GUI_SHOTS=a.shots,
                   Q3V_SCENARIO_BIN=a.bin,
                   # The user's own settings folder is never touched; a case that wants
                   # to see it (the macro folder lies there) sets it in its env file.
                   XDG_CONFIG_HOME=os.path.join(out, "config"),
                   XDG_STATE_HOME=os.path.join(out, "state"))
        if prefix:
            env.pop("Q3V_REGISTRY", None)
            env.update(HOME=os.path.join(out, "home"), XDG_DATA_HOME=os.path.join(out, "data"),
                       XDG_STATE_HOME=os.path.join(out, "state"), Q3V_SCENARIO_BIN=os.path.join(prefix, "bin"),
                       PATH="/usr/local/bin:/usr/bin:/bin")
            os.makedirs(env["HOME"])
        env.update(read_env(os.path.join(case, "env"), subst))
        def read_exit(folder, default):
            if os.path.exists(os.path.join(folder, "exit")):
                with open(os.path.join(folder, "exit"), encoding="utf-8") as f:
                    return int(f.read().strip())
            return default

        want_exit = read_exit(case, 0)

        def run_once(folder, name, transcript_path):
            run_env = dict(env, Q3V_SCENARIO=os.path.join(folder, "scenario"),
                           Q3V_SCENARIO_TRANSCRIPT=transcript_path, Q3V_SCENARIO_CASE=name)
            args = []
            if os.path.exists(os.path.join(folder, "args")):
                with open(os.path.join(folder, "args"), encoding="utf-8") as f:
                    args = [subst(x) for x in shlex.split(f.read())]
            try:
                r = subprocess.run([program] + args, cwd=work, env=run_env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, timeout=100)
                return r.returncode, r.stdout.decode("utf-8", "backslashreplace")
            except subprocess.TimeoutExpired as e:
                return "timeout", (e.stdout or b"").decode("utf-8", "backslashreplace")

        runs = [(case, a.name, "transcript.txt")]
        if os.path.exists(os.path.join(case, "restart", "scenario")):
            runs.append((os.path.join(case, "restart"), a.name + "-restart",
                         "restart-transcript.txt"))
        results = []
        for folder, name, transcript in runs:
            results.append((transcript,) + run_once(folder, name, os.path.join(out, transcript))
                           + (read_exit(folder, want_exit),))

        if os.path.exists(os.path.join(case, "after.py")):
            r = subprocess.run([sys.executable, os.path.join(case, "after.py"), work],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            if r.returncode != 0:
                print("after.py failed:\n" + r.stdout.decode("utf-8", "backslashreplace"))
                return 1
        written = {k: v for k, v in snapshot(work).items() if before.get(k) != v}
        if os.path.exists(os.path.join(case, "ignore")):
            with open(os.path.join(case, "ignore"), encoding="utf-8") as f:
                patterns = [l.strip() for l in f if l.strip() and not l.startswith("#")]
            written = {k: v for k, v in written.items()
                       if not any(fnmatch.fnmatch(k, p) for p in patterns)}
        # Files that name the staged tree (a generated makefile's tool and device folders)
        # name it @STAGE@, relative paths to it as @STAGE_REL@ or ../@STAGE_FROM_W@ (above);
        # where the clone and the temporary folder lie (one inside the other, or sharing
        # folders) changes none of them.
        stage = os.path.realpath(a.stage)
        paths = [(stage, "@STAGE@"), (real_stage, "@STAGE@"), (work, "@W@"), (out, "@TMP@"),
                 (os.path.relpath(stage, work) + "/", "@STAGE_FROM_W@/")]

        # An installed case's prefix is @PREFIX@, relative to a file's folder @PREFIX_REL@.
        prefix_real = os.path.realpath(prefix) if prefix else None
        if prefix_real:
            paths.append((prefix_real, "@PREFIX@"))

        def masked(name, data, own_folder=True):
            found = paths
            if own_folder:
                folder = os.path.dirname(os.path.join(work, name))
                rel = os.path.relpath(stage, folder)
                # First: in the work folder itself both relative forms are the same.
                found = [(rel + "/", "@STAGE_REL@/")] + paths
                if prefix_real:
                    found.append((os.path.relpath(prefix_real, folder) + "/", "@PREFIX_REL@/"))
            return mask_paths(data, [(p.encode("utf-8"), m.encode("utf-8")) for p, m in found])

        written = {k: masked(k, v) for k, v in written.items()}
        for transcript, _, _, _ in results:
            if os.path.exists(os.path.join(out, transcript)):
                with open(os.path.join(out, transcript), "rb") as f:
                    written[transcript] = masked(transcript, f.read(), own_folder=False)
        if os.path.exists(os.path.join(case, "store")):
            written["store.txt"] = masked("store.txt", store_dump(os.path.join(case, "store")),
                                          own_folder=False)

        ok = True
        for transcript, rc, output, run_exit in results:
            if rc != run_exit:
                print(f"the program ({transcript}) ended with {rc}, expected {run_exit}; "
                      f"its output:\n{output}")
                ok = False
        if a.window_manager:
            # The store holds the windows' places as the manager put them: the case's run
            # without it checks the store; this run checks everything else.
            def kept(name):
                return not name.startswith("registry/")
            if update:
                print("goldens are rewritten by the run without the window manager")
                return 0 if ok else 1
            ok = compare_goldens(exp_dir, {k: v for k, v in written.items() if kept(k)},
                                 quote_blind(paths), only=kept) and ok
        elif update:
            write_goldens(exp_dir, written)
            return 0 if ok else 1
        else:
            ok = compare_goldens(exp_dir, written, quote_blind(paths)) and ok
        print(f"shots: {os.path.join(a.shots, a.name)}/index.html")
        if not ok:
            print("(Q3V_UPDATE_GOLDEN=1 rewrites the golden files)")
        return 0 if ok else 1
    finally:
        if wm is not None:
            wm.terminate()
            try:
                wm.wait(timeout=10)
            except subprocess.TimeoutExpired:
                wm.kill()
        shutil.rmtree(work, ignore_errors=True)
        shutil.rmtree(out, ignore_errors=True)
        if a.stage:
            remove_stage_view(a.stage, real_stage)


if __name__ == "__main__":
    sys.exit(main())
