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
  <!-- run: exit=N -->    the same, but the block's last command must end with exit code N.

The blocks of one document run in their order in one fresh folder, so a later block uses
the files an earlier one wrote. Commands see the installed tree as $Q3V (the staged tree
of the build, which has the installed layout) with $Q3V/bin first on PATH.

    check_doc_commands.py STAGE DOCUMENT...
"""
import os
import re
import subprocess
import sys
import tempfile

MARK = re.compile(r"^<!--\s*(file|run)(?::\s*(.*?))?\s*-->\s*$")
FENCE = re.compile(r"^(\s*)(```+|~~~+)")


def blocks(path):
    """(kind, argument, lines, line number) for every marked fenced block."""
    lines = open(path, encoding="utf-8").read().split("\n")
    i = 0
    while i < len(lines):
        m = MARK.match(lines[i].strip())
        if not m:
            i += 1
            continue
        start = i + 1
        f = FENCE.match(lines[start]) if start < len(lines) else None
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
        yield m.group(1), (m.group(2) or ""), body, start + 1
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


def run_document(stage, path, failures):
    env = dict(os.environ)
    for name in list(env):
        if name.endswith("Q3V0") or name in ("LANGQ3V", "TMP") or name.startswith("CCQ3V"):
            del env[name]
    env["Q3V"] = stage
    env["PATH"] = os.path.join(stage, "bin") + os.pathsep + env.get("PATH", "")
    env.setdefault("SOURCE_DATE_EPOCH", "1767225600")
    ran = 0
    with tempfile.TemporaryDirectory(prefix="q3vdoc.") as work:
        for kind, arg, body, line in blocks(path):
            where = f"{os.path.basename(path)}:{line}"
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
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    stage = os.path.abspath(sys.argv[1])
    failures = []
    for doc in sys.argv[2:]:
        ran = run_document(stage, doc, failures)
        if ran == 0:
            failures.append(f"{doc}: no command examples marked to run")
        print(f"{os.path.basename(doc)}: {ran} commands")
    for f in failures:
        print(f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
