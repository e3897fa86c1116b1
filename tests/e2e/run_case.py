#!/usr/bin/env python3
"""Runs one end-to-end case: the real programs on real files in a fresh folder.

A case is a folder with
  cmd        one step a line: a program of the build and its arguments, split like a
             shell would split them but never run through a shell; "< FILE" at the end
             feeds FILE as standard input; lines starting with '#' are comments;
             @BIN@, @STAGE@ and @SOURCE@ stand for the staged bin folder, the staged
             install tree and the top of the source tree
  files/     fixture files copied into the work folder first (optional)
  env        NAME=VALUE lines added to the environment (optional; @W@ is the work folder)
  expected/  the reviewed golden files: "transcript" (each step's command line, its
             standard output and its exit code) and every file the steps write, the
             work folder's path in them written as @W@ and the staged tree's as @STAGE@

The steps run the staged tree from a view of it at a path of fixed length in /tmp (hard
links, see stage_view), so listings and maps that fold its path hold wherever the build
folder lies; @BIN@ and @STAGE@ name the view.

Besides comparing, the runner fails when a step leaves a file that the golden set does not
name (a stray temporary or partial output). Set Q3V_UPDATE_GOLDEN=1 to rewrite expected/
from the run; review the difference before committing it.
"""
import argparse
import difflib
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

EPOCH = "1767225600"  # 2026-01-01 00:00:00 UTC


def read_steps(case):
    steps = []
    with open(os.path.join(case, "cmd"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            argv = shlex.split(line)
            stdin = None
            if len(argv) >= 2 and argv[-2] == "<":
                stdin = argv[-1]
                argv = argv[:-2]
            steps.append((line, argv, stdin))
    return steps


def mask_paths(data, paths):
    """`data` (bytes or text) with each of `paths` (folder, placeholder) replaced by its
    placeholder. The longer folders go first, so a folder inside another (the work folder
    below a temporary folder inside the clone) is not half replaced by its parent's
    placeholder. A folder with a blank is also found in the form a makefile's rules name it
    ("a\\ b"), and one with a blank or a non-ASCII name in the form of a file URL ("a%20b")."""
    escaped = [(form(f), p) for f, p in paths for form in (make_escaped, url_path)
               if f and form(f) != f]
    for folder, placeholder in sorted(list(paths) + escaped, key=lambda p: len(p[0]),
                                      reverse=True):
        if folder:
            data = data.replace(folder, placeholder)
    return data


def url_path(folder):
    """The folder (bytes or text) as the path of a file URL names it."""
    quoted = urllib.parse.quote(folder, safe="/")
    return quoted.encode("ascii") if isinstance(folder, bytes) else quoted


def make_escaped(folder):
    """The folder (bytes or text) as a makefile's rules name it: a blank or tab after a
    backslash."""
    if isinstance(folder, bytes):
        return folder.replace(b" ", b"\\ ").replace(b"\t", b"\\\t")
    return folder.replace(" ", "\\ ").replace("\t", "\\\t")


def quote_blind(paths):
    """A function that takes the double quotes away from every word that starts with the
    placeholder of a folder holding a blank (and from "$(TOOLDIR)/..." then). The programs
    quote such words because of the blank, and some quote them always: a golden and a run's
    file are compared through it, so the goldens hold wherever the clone and the temporary
    folder lie. Without such a folder, None."""
    marks = [p for f, p in paths
             if f and ((b" " in f or b"\t" in f) if isinstance(f, bytes) else (" " in f or "\t" in f))]
    if not marks:
        return None
    marks = [m.decode("utf-8") if isinstance(m, bytes) else m for m in marks] + ["$(TOOLDIR)"]
    pattern = re.compile('"((?:' + "|".join(re.escape(m) for m in marks) + ')[^"\\s]*)"')

    def blind(data):
        text = data.decode("utf-8", "surrogateescape")
        return pattern.sub(r"\1", text).encode("utf-8", "surrogateescape")
    return blind


def work_parent():
    """The folder the work folder is made in. Listings and maps fold their command lines at
    fixed columns, and the work folder's path is in them: the goldens hold the folds of a
    work folder "/tmp/q3v-e2e-XXXXXXXX". So it is made in /tmp wherever TMPDIR points (a
    folder inside the clone, a path with a blank), the programs' own temporary folder staying
    below TMPDIR; without a usable /tmp, in TMPDIR."""
    if os.path.realpath("/tmp") == "/tmp" and os.access("/tmp", os.W_OK | os.X_OK):
        return "/tmp"
    return None


def stage_view(stage):
    """The staged tree at a path of fixed length, "/tmp/q3v-stage-XXXXXXXX", its files hard
    links to the staged ones (the programs find their libraries and device files beside
    themselves through /proc/self/exe, which a link to a folder would not change). Listings
    and maps fold the tree's path at fixed columns: run from the view, the goldens hold the
    folds of that path wherever the build folder lies. Returns the view's path, or the staged
    tree itself where no view can be made (no /tmp, or /tmp on another file system than the
    build); the caller removes the view with remove_stage_view. A text file that names the
    staged tree (the machine store the build records, its root and device folders) is a copy
    naming the view instead, as the install step would have written it there."""
    stage = os.path.realpath(stage)
    parent = work_parent()
    if parent is None or not os.path.isdir(stage):
        return stage
    view = os.path.realpath(tempfile.mkdtemp(prefix="q3v-stage-", dir=parent))
    try:
        for d, dirs, names in os.walk(stage):
            at = os.path.join(view, os.path.relpath(d, stage))
            for n in list(dirs):
                if os.path.islink(os.path.join(d, n)):
                    dirs.remove(n)
                    names.append(n)
                else:
                    os.makedirs(os.path.join(at, n), exist_ok=True)
            for n in names:
                src = os.path.join(d, n)
                dst = os.path.join(at, n)
                if os.path.islink(src):
                    os.symlink(os.readlink(src), dst)
                elif not naming_stage(src, stage):
                    os.link(src, dst)
                else:
                    with open(src, "rb") as f:
                        data = f.read().replace(stage.encode("utf-8"), view.encode("utf-8"))
                    with open(dst, "wb") as f:
                        f.write(data)
                    shutil.copystat(src, dst)
    except OSError:
        shutil.rmtree(view, ignore_errors=True)
        return stage
    return view


def naming_stage(path, stage):
    """True when `path` is a text file (no program, no zero byte) that holds the path of the
    staged tree `stage`."""
    if os.access(path, os.X_OK) or os.path.getsize(path) > (4 << 20):
        return False
    with open(path, "rb") as f:
        data = f.read()
    return b"\0" not in data and stage.encode("utf-8") in data


def in_view(path, stage, view):
    """`path` (a folder of the staged tree, the staged bin folder) as the view names it;
    a path outside the staged tree unchanged."""
    rel = os.path.relpath(os.path.realpath(path), os.path.realpath(stage))
    if rel == os.curdir:
        return view
    if rel == os.pardir or rel.startswith(os.pardir + os.sep):
        return path
    return os.path.join(view, rel)


def remove_stage_view(view, stage):
    """Removes a view stage_view made (nothing when it gave the staged tree itself)."""
    if os.path.realpath(view) != os.path.realpath(stage):
        shutil.rmtree(view, ignore_errors=True)


def snapshot(root):
    out = {}
    for d, _, names in os.walk(root):
        for n in names:
            p = os.path.join(d, n)
            with open(p, "rb") as f:
                out[os.path.relpath(p, root)] = f.read()
    return out


def show_diff(name, want, got):
    try:
        a = want.decode("utf-8").splitlines(keepends=True)
        b = got.decode("utf-8").splitlines(keepends=True)
        sys.stdout.writelines(difflib.unified_diff(a, b, "expected/" + name, "actual/" + name))
    except UnicodeDecodeError:
        print(f"binary file {name} differs ({len(want)} bytes expected, {len(got)} written)")


def write_goldens(exp_dir, written):
    """Replaces exp_dir by the files of `written` (name -> bytes)."""
    shutil.rmtree(exp_dir, ignore_errors=True)
    for name, data in written.items():
        p = os.path.join(exp_dir, name)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "wb") as f:
            f.write(data)
    print(f"updated {exp_dir}")


def compare_goldens(exp_dir, written, blind=None, only=None):
    """True when `written` holds exactly the files of exp_dir (those `only` keeps, when
    given); prints each difference. With `blind` (quote_blind), both sides are compared
    through it."""
    expected = snapshot(exp_dir) if os.path.isdir(exp_dir) else {}
    if only is not None:
        expected = {k: v for k, v in expected.items() if only(k)}
    if blind:
        expected = {k: blind(v) for k, v in expected.items()}
        written = {k: blind(v) for k, v in written.items()}
    ok = True
    for name in sorted(set(expected) | set(written)):
        if name not in written:
            print(f"expected file {name} was not written")
            ok = False
        elif name not in expected:
            print(f"unexpected file {name} was written")
            ok = False
        elif expected[name] != written[name]:
            show_diff(name, expected[name], written[name])
            ok = False
    return ok


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--stage", required=True)
    ap.add_argument("--source", default=os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__)))))
    ap.add_argument("case")
    a = ap.parse_args()
    case = os.path.abspath(a.case)
    update = os.environ.get("Q3V_UPDATE_GOLDEN") == "1"

    # Real paths: the programs name their folders as the system gives them back (getcwd), so
    # a temporary folder reached through a link must be matched by its real name.
    work = os.path.realpath(tempfile.mkdtemp(prefix="q3v-e2e-", dir=work_parent()))
    real_stage, real_bin = a.stage, a.bin
    a.stage = stage_view(real_stage)
    a.bin = in_view(real_bin, real_stage, a.stage)
    try:
        if os.path.isdir(os.path.join(case, "files")):
            shutil.copytree(os.path.join(case, "files"), work, dirs_exist_ok=True)
        before = snapshot(work)
        tmp = os.path.realpath(tempfile.mkdtemp(prefix="q3v-e2e-tmp-"))
        # A private runtime folder (mode 0700) for the case's sockets, locks and records; in
        # /tmp like the work folder, as a socket's path may not pass 107 bytes.
        run = tempfile.mkdtemp(prefix="q3v-e2e-run-", dir=work_parent())
        # A case runs as from a shell of its own: the tools' variables of the caller's
        # environment are left out, and so is the state of a make that runs the tests
        # (`make test`), which a make called by a case would otherwise inherit.
        make_state = {"MAKELEVEL", "MAKEFLAGS", "MFLAGS", "MAKEOVERRIDES"}
        env = {k: v for k, v in os.environ.items()
               if not k.endswith("Q3V0") and k != "LANGQ3V" and k not in make_state}
        env.update(SOURCE_DATE_EPOCH=EPOCH, TZ="UTC", LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   TMP=tmp, TMPDIR=tmp, PATH=a.bin + os.pathsep + env.get("PATH", ""),
                   Q3V_REGISTRY=os.path.join(tmp, "registry"), XDG_RUNTIME_DIR=run)
        env.pop("Q3V_UPDATE_GOLDEN", None)
        envfile = os.path.join(case, "env")
        if os.path.exists(envfile):
            with open(envfile, encoding="utf-8") as f:
                for line in f:
                    line = line.strip()
                    if line and not line.startswith("#"):
                        k, _, v = line.partition("=")
                        env[k] = (v.replace("@BIN@", a.bin).replace("@STAGE@", a.stage)
                                  .replace("@W@", work))

        transcript = []
        for line, argv, stdin in read_steps(case):
            argv = [x.replace("@BIN@", a.bin).replace("@STAGE@", a.stage)
                    .replace("@SOURCE@", a.source) for x in argv]
            prog = argv[0]
            if os.path.exists(os.path.join(a.bin, prog)):
                argv[0] = os.path.join(a.bin, prog)
            inp = open(os.path.join(work, stdin), "rb") if stdin else subprocess.DEVNULL
            try:
                r = subprocess.run(argv, cwd=work, env=env, stdin=inp, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, timeout=60)
            finally:
                if stdin:
                    inp.close()
            out = r.stdout.decode("utf-8", "backslashreplace")
            out = mask_paths(out, [(work, "@W@"), (a.bin, "@BIN@"), (a.stage, "@STAGE@"),
                                   (real_bin, "@BIN@"), (real_stage, "@STAGE@"),
                                   (a.source, "@SOURCE@"), (tmp, "@TMP@")])
            transcript.append(f"$ {line}\n{out}")
            if out and not out.endswith("\n"):
                transcript.append("\n")
            transcript.append(f"[exit {r.returncode}]\n")
        left_in_tmp = sorted(os.listdir(tmp))
        shutil.rmtree(tmp, ignore_errors=True)
        shutil.rmtree(run, ignore_errors=True)

        after = snapshot(work)
        written = {k: v for k, v in after.items() if before.get(k) != v}
        # Files that name the work folder or the staged tree (full paths) are compared with
        # them as @W@ and @STAGE@.
        paths = [(os.path.abspath(a.stage).encode("utf-8"), b"@STAGE@"),
                 (os.path.abspath(real_stage).encode("utf-8"), b"@STAGE@"),
                 (work.encode("utf-8"), b"@W@")]
        written = {k: mask_paths(v, paths) for k, v in written.items()}
        written["transcript"] = "".join(transcript).encode("utf-8")

        exp_dir = os.path.join(case, "expected")
        if update:
            write_goldens(exp_dir, written)
            return 0

        ok = compare_goldens(exp_dir, written, quote_blind(
            [(work, "@W@"), (a.bin, "@BIN@"), (a.stage, "@STAGE@"), (real_bin, "@BIN@"),
             (real_stage, "@STAGE@"), (a.source, "@SOURCE@"), (tmp, "@TMP@")]))
        if left_in_tmp:
            print("temporary files left behind: " + " ".join(left_in_tmp))
            ok = False
        if not ok:
            print("(Q3V_UPDATE_GOLDEN=1 rewrites the golden files)")
        return 0 if ok else 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
        remove_stage_view(a.stage, real_stage)


if __name__ == "__main__":
    sys.exit(main())
