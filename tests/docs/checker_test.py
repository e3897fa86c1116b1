#!/usr/bin/env python3
"""The documentation test's own cases: check_doc_commands.py run on small pages, each with
the verdict it must reach and a text its report must hold."""
import os
import subprocess
import sys
import tempfile

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_doc_commands.py")
F = "```"

CASES = [
    # (name, page, exit code, text (or texts) the output must hold)
    ("a marked block runs and its output is found",
     f"<!-- run -->\n{F}sh\n$ echo hello\nhello\n{F}\n", 0, "1 commands"),
    ("a missing output line fails",
     f"<!-- run -->\n{F}sh\n$ echo hello\ngoodbye\n{F}\n", 1, "did not print 'goodbye'"),
    ("a command with another exit code fails",
     f"<!-- run -->\n{F}sh\n$ false\n{F}\n", 1, "ended with 1, not 0"),
    ("exit=N expects that code of the last command",
     f"<!-- run: exit=3 -->\n{F}sh\n$ true\n$ sh -c 'exit 3'\n{F}\n", 0, "2 commands"),
    ("a command in a block without a mark fails",
     f"Try this:\n\n{F}sh\n$ echo unmarked\n{F}\n", 1, "without a run mark"),
    ("a block marked not run is not run",
     f"<!-- not run: needs hardware -->\n{F}sh\n$ false\n{F}\n", 0, "0 commands"),
    ("a file block is written for the commands after it",
     f"<!-- file: a.txt -->\n{F}\nfrom the page\n{F}\n\n<!-- run -->\n{F}sh\n$ cat a.txt\n"
     f"from the page\n{F}\n", 0, "1 commands"),
    ("each table row's first code span is run, an escaped bar is a pipe",
     "<!-- run: table -->\n| program | call |\n|---|---|\n| `echo` | `echo x \\| grep x` |\n"
     "| `true` | `true` (does nothing) |\n", 0, "2 commands"),
    ("a failing table row fails",
     "<!-- run: table -->\n| program | call |\n|---|---|\n| `false` | `false` |\n", 1,
     "ended with 1"),
    ("a table cell marked not run is skipped",
     "<!-- run: table -->\n| program | call |\n|---|---|\n"
     "| `win` | `false` <!-- not run: a window program --> |\n| `true` | `true` |\n", 0,
     "1 commands"),
    ("the tree and the source folder are given to the commands",
     f"<!-- run -->\n{F}sh\n$ test -d \"$Q3V\" && test -n \"$SRC\" && echo both\nboth\n{F}\n",
     0, "1 commands"),
    ("an indented synopsis of an installed program passes",
     "Synopsis:\n\n    tool [-x] FILE...\n    tool -y < LIST\n", 0, "0 commands"),
    ("an indented synopsis of a program the tree lacks fails",
     "Synopsis:\n\n    tool [-x] FILE...\n\nand\n\n    gone [-y] FILE\n", 1,
     "the form of 'gone'"),
    ("an indented command without a mark fails; a line that is no command is left alone",
     "Run:\n\n    tool -x a.c\n    [label:] mnemonic\n", 1,
     ":3: a command in an indented block without a run mark"),
    ("an indented command marked not run is left alone, one marked run is run",
     "<!-- not run: needs the board -->\n\n    false -x\n\n<!-- run -->\n    echo ran\n", 0,
     "1 commands"),
    ("an indented command marked run that fails fails",
     "<!-- run -->\n\n    false\n", 1, "ended with 1, not 0"),
    ("a command that does not quote the tree fails, shown or run; a quoted one passes",
     f"<!-- run -->\n{F}sh\n$ test -d \"$Q3V/bin\" && echo quoted\nquoted\n{F}\n\n"
     f"<!-- not run: needs the board -->\n{F}sh\n$ ls $Q3V/bin\n{F}\n\n"
     "<!-- not run: a window program -->\n\n    tool -t ${Q3V}/dev\n\n"
     "<!-- run: table -->\n| program | call |\n|---|---|\n"
     "| `ls` | `ls '$Q3V'/x $SRC/y` <!-- not run: shown only --> |\n", 1,
     ["'ls $Q3V/bin' does not quote", "'tool -t ${Q3V}/dev' does not quote",
      "'ls '$Q3V'/x $SRC/y' does not quote", "1 commands"]),
    ("every unquoted use is named, a quoted one and a longer name are not",
     f"<!-- not run: shown -->\n{F}sh\n$ ls \"$Q3V/a\" $Q3V_LOG\n$ ls ${{Q3V}}/b\n$ ls $SRC/c\n{F}\n", 1,
     ["'ls ${Q3V}/b' does not quote", "'ls $SRC/c' does not quote"]),
    ("a quoted use with a quote of its own inside passes",
     f"<!-- not run: shown -->\n{F}sh\n$ sh -c \"ls \\\"$Q3V\\\"/bin\"\n$ ls \"$Q3V/a\" $Q3V_LOG\n{F}\n", 0,
     "0 commands"),
    ("commands run with a fresh home",
     f"<!-- run -->\n{F}sh\n$ case $HOME in */q3vhome.*) echo fresh;; esac\nfresh\n{F}\n",
     0, "1 commands"),
]


def main():
    failures = 0
    with tempfile.TemporaryDirectory(prefix="q3vdoccheck.") as tmp:
        tree = os.path.join(tmp, "tree")
        os.makedirs(os.path.join(tree, "bin"))
        open(os.path.join(tree, "bin", "tool"), "w").close()
        for n, (name, page, want, text) in enumerate(CASES):
            path = os.path.join(tmp, f"page{n}.md")
            with open(path, "w", encoding="utf-8") as f:
                f.write(page)
            p = subprocess.run([sys.executable, CHECKER, tree, path], stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True)
            texts = [text] if isinstance(text, str) else text
            if p.returncode != want or any(t not in p.stdout for t in texts):
                failures += 1
                print(f"FAIL {name}: exit {p.returncode} (want {want}), want '{text}' in:\n"
                      f"{p.stdout}")
            else:
                print(f"ok   {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
