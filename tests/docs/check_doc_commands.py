#!/usr/bin/env python3
"""Runs the command examples of user documents, so that they cannot go stale.

A document marks what is run with an HTML comment on the line before a fenced block:

  <!-- file: NAME -->      the block is written to NAME in the document's work folder;
  <!-- run -->            each line of the block that begins with "$ " is a shell command
                          (a line ending in a backslash continues on the next one), run in
                          the work folder; it must end with exit code 0. Every other
                          non-empty line of the block must appear in what the command before
                          it printed (standard output and error together), blanks trimmed;
                          "..." lines stand for output left out;
  <!-- run: exit=N -->    the same, but the block's last command must end with exit code N;
  <!-- run: table -->     the table that follows: in each row, the first code span of the
                          last column is a command, run as a "$ " line is (a cell that holds
                          "<!-- not run" is skipped: a window program, shown by tests/gui);
  <!-- not run: WHY -->   the block is shown, not run (it says why).

A fenced block with a "$ " line and no mark fails the test, so no command goes untested.

An indented code block (four blanks or a tab, after a blank line) is read line by line; a
line whose first word is a plain lower-case name is a command. A command form with
placeholders (a "[", "<" or "...": a synopsis such as "lbq3v0 [-llN] ... < COMMANDS") cannot
run as written, so its program must be one the tree installs in $Q3V/bin; any other command
needs a mark before the block: "<!-- run -->" runs each line as a "$ " line, "<!-- not run:
WHY -->" leaves the block alone, and without either the test fails.

The blocks of one document run in their order in one fresh folder, so a later block uses
the files an earlier one wrote. Commands see the installed tree as $Q3V with $Q3V/bin first
on PATH, and the source tree as $SRC. With --install CMAKE BUILD_DIR the build is first
installed into a fresh prefix (what `make install` does) whose path holds a blank, which is
then $Q3V; else the first argument is the tree. A user's prefix may hold a blank too, so
every command shown, run or not, must quote $Q3V and $SRC ("$Q3V/lib/s0l.rel"): an unquoted
one fails the test.

    check_doc_commands.py [--install CMAKE BUILD_DIR | TREE] [--src SRC] DOCUMENT...
"""
import os
import re
import subprocess
import sys
import tempfile

MARK = re.compile(r"^<!--\s*(file|run|not run)(?::\s*(.*?))?\s*-->\s*$")
CODE = re.compile(r"`([^`]+)`")
FENCE = re.compile(r"^(\s*)(```+|~~~+)")
INDENTED = re.compile(r"^(    |\t)(.*\S.*)$")
COMMAND_WORD = re.compile(r"^[a-z][a-z0-9_.-]*$")
SYNOPSIS = re.compile(r"\[|<|\.\.\.")
QUOTED = re.compile(r"\"(?:[^\"\\]|\\.)*\"|'[^']*'")
UNQUOTED = re.compile(r"\$(?:\{(?:Q3V|SRC)\}|(?:Q3V|SRC)(?![A-Za-z0-9_]))")


def unquoted_tree(command):
    """Whether `command` names $Q3V or $SRC outside double quotes (a blank in the path would
    split the word)."""
    return bool(UNQUOTED.search(QUOTED.sub("", command)))


def indented_block(lines, i, mark, path, unmarked):
    """The commands of the indented code block at line i (kind, argument, lines, line number)
    and the index after it."""
    body = []
    j = i
    while j < len(lines) and (INDENTED.match(lines[j]) or
                              (not lines[j].strip() and j + 1 < len(lines) and INDENTED.match(lines[j + 1]))):
        m = INDENTED.match(lines[j])
        if m:
            body.append((j + 1, m.group(2).strip()))
        j += 1
    found = []
    for line_no, text in body:
        if not COMMAND_WORD.match(text.split()[0]):
            continue
        if mark and mark.group(1) == "not run":
            found.append(("shown", "", ["$ " + text], line_no))
            continue
        if mark and mark.group(1) == "run" and not mark.group(2):
            found.append(("run", "", ["$ " + text], line_no))
        elif SYNOPSIS.search(text):
            found.append(("synopsis", text.split()[0], [text], line_no))
        else:
            unmarked.append(f"{path}:{line_no}: a command in an indented block without a run mark")
    return found, j


def table_rows(lines, start, path):
    """The commands of a marked table: the first code span of each row's last cell, the
    rows run and the rows shown only."""
    rows, shown = [], []
    j = start
    while j < len(lines) and lines[j].strip().startswith("|"):
        row = lines[j].strip().strip("|")
        cells = [c.strip().replace("\\|", "|") for c in re.split(r"(?<!\\)\|", row)]
        j += 1
        if j <= start + 2 or not cells:
            continue  # the header and its rule
        last = cells[-1]
        m = CODE.search(last)
        if "<!-- not run" in last:
            if m:
                shown.append("$ " + m.group(1))
            continue
        if not m:
            raise SystemExit(f"{path}:{j}: a table row without a command")
        rows.append("$ " + m.group(1))
    if j == start:
        raise SystemExit(f"{path}:{start}: a table must follow its mark at once")
    return rows, shown, j


def blocks(path, unmarked):
    """(kind, argument, lines, line number) for every marked fenced block; fenced blocks
    with a "$ " line but no mark are added to `unmarked`."""
    lines = open(path, encoding="utf-8").read().split("\n")
    i = 0
    while i < len(lines):
        m = MARK.match(lines[i].strip())
        f = FENCE.match(lines[i])
        if not m and INDENTED.match(lines[i]) and not lines[i][4:5].isspace() and i > 0 and (
                not lines[i - 1].strip() or MARK.match(lines[i - 1].strip())):
            # The mark stands on the line before the block, or before the blank line there.
            before = [MARK.match(lines[k].strip()) for k in (i - 1, i - 2) if k >= 0]
            mark = before[0] or (not lines[i - 1].strip() and len(before) > 1 and before[1]) or None
            found, i = indented_block(lines, i, mark, path, unmarked)
            yield from found
            continue
        if f and not m:
            fence = f.group(2)
            j = i + 1
            while j < len(lines) and not lines[j].strip().startswith(fence):
                if lines[j].lstrip().startswith("$ "):
                    unmarked.append(f"{path}:{j + 1}: a command in a block without a run mark")
                    break
                j += 1
            while j < len(lines) and not lines[j].strip().startswith(fence):
                j += 1
            i = j + 1
            continue
        if not m:
            i += 1
            continue
        start = i + 1
        if m.group(1) == "run" and (m.group(2) or "") == "table":
            rows, shown, i = table_rows(lines, start, path)
            yield "run", "", rows, start + 1
            yield "shown", "", shown, start + 1
            continue
        f = FENCE.match(lines[start]) if start < len(lines) else None
        if not f and m.group(1) != "file" and (m.group(2) or "") != "table" and start < len(lines) and (
                INDENTED.match(lines[start]) or
                (not lines[start].strip() and start + 1 < len(lines) and INDENTED.match(lines[start + 1]))):
            i = start  # an indented block: read with its mark there
            continue
        if not f:
            raise SystemExit(f"{path}:{i + 1}: a marked block must follow its mark at once")
        indent, fence = f.group(1), f.group(2)
        body = []
        j = start + 1
        while j < len(lines) and not lines[j].strip().startswith(fence):
            body.append(lines[j][len(indent):] if lines[j].startswith(indent) else lines[j])
            j += 1
        if j == len(lines):
            raise SystemExit(f"{path}:{start + 1}: the block is not closed")
        yield ("shown" if m.group(1) == "not run" else m.group(1)), (m.group(2) or ""), body, start + 1
        i = j + 1


def commands(body):
    """(command, expected lines) in the order written."""
    out = []
    pending = None
    for line in body:
        if pending is not None:
            pending += "\n" + line
            if not line.endswith("\\"):
                out.append([pending, []])
                pending = None
            continue
        if line.startswith("$ "):
            cmd = line[2:]
            if cmd.endswith("\\"):
                pending = cmd
            else:
                out.append([cmd, []])
        elif line.strip() and line.strip() != "..." and out:
            out[-1][1].append(line.strip())
    return out


def run_document(stage, src, path, failures):
    env = dict(os.environ)
    for name in list(env):
        if name.endswith("Q3V0") or name in ("LANGQ3V", "TMP") or name.startswith("CCQ3V"):
            del env[name]
    env["Q3V"] = stage
    env["SRC"] = src
    env["PATH"] = os.path.join(stage, "bin") + os.pathsep + env.get("PATH", "")
    env.setdefault("SOURCE_DATE_EPOCH", "1767225600")
    ran = 0
    with tempfile.TemporaryDirectory(prefix="q3vdoc.") as work, \
            tempfile.TemporaryDirectory(prefix="q3vhome.") as home:
        # A fresh user: nothing in the user's store, no running programs' runtime files.
        for name in ("Q3V_REGISTRY", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME",
                     "XDG_CACHE_HOME"):
            env.pop(name, None)
        env["HOME"] = home
        runtime = os.path.join(home, "run")
        os.mkdir(runtime, 0o700)
        env["XDG_RUNTIME_DIR"] = runtime
        for kind, arg, body, line in blocks(path, failures):
            where = f"{os.path.basename(path)}:{line}"
            if kind != "file":
                shown = body if kind == "synopsis" else [c for c, _ in commands(body)]
                for cmd in shown:
                    if unquoted_tree(cmd):
                        failures.append(f"{where}: '{cmd}' does not quote $Q3V or $SRC")
            if kind == "shown":
                continue
            if kind == "synopsis":
                if not os.path.isfile(os.path.join(stage, "bin", arg)):
                    failures.append(f"{where}: the form of '{arg}', which {stage}/bin does not hold")
                continue
            if kind == "file":
                with open(os.path.join(work, arg), "w", encoding="utf-8") as f:
                    f.write("\n".join(body) + "\n")
                continue
            want_exit = 0
            if arg:
                m = re.fullmatch(r"exit=(\d+)", arg)
                if not m:
                    raise SystemExit(f"{where}: unknown run mark '{arg}'")
                want_exit = int(m.group(1))
            cmds = commands(body)
            if not cmds:
                failures.append(f"{where}: a run block without commands")
            for n, (cmd, expected) in enumerate(cmds):
                ran += 1
                p = subprocess.run(["sh", "-c", cmd], cwd=work, env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, text=True, errors="replace")
                code = want_exit if n == len(cmds) - 1 else 0
                printed = [l.strip() for l in p.stdout.split("\n")]
                text = "\n".join(printed)
                if p.returncode != code:
                    failures.append(f"{where}: '{cmd}' ended with {p.returncode}, not {code}:\n"
                                    f"{p.stdout}")
                    continue
                for e in expected:
                    if e not in printed and e not in text:
                        failures.append(f"{where}: '{cmd}' did not print '{e}':\n{p.stdout}")
    return ran


def main():
    args = sys.argv[1:]
    install = None
    tree = None
    src = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    while args and args[0].startswith("--"):
        if args[0] == "--install" and len(args) > 2:
            install, args = args[1:3], args[3:]
        elif args[0] == "--src" and len(args) > 1:
            src, args = os.path.abspath(args[1]), args[2:]
        else:
            break
    if install is None and args:
        tree, args = os.path.abspath(args[0]), args[1:]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    failures = []
    with tempfile.TemporaryDirectory(prefix="q3v prefix.") as prefix:
        if install is not None:
            cmake, build = install
            subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True,
                           stdout=subprocess.DEVNULL)
            tree = prefix
        for doc in args:
            ran = run_document(tree, src, doc, failures)
            print(f"{os.path.basename(doc)}: {ran} commands")
    for f in failures:
        print(f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
