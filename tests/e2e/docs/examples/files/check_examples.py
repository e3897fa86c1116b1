#!/usr/bin/env python3
"""Assembles every example the user documentation shows.

    check_examples.py DOCS-FOLDER

Every fenced block whose info string starts with "asm" is a complete assembler source;
"stq" marks a structured-assembler source, which goes through stq3v0 first. Further words of
the info string:
  expect=CODE[,CODE...]  the run must report these messages (and no others)
  link                   link the object with the stack symbols (-s) and run it on q3vsim
  run=ADDR=HEX           with link: bytes the program must leave in memory (repeatable)
  file=NAME              not assembled: written as NAME for the examples that follow to
                         include
Without expect= an example must assemble without any message. One line per example is
printed, so the transcript shows what was checked.
"""
import os
import re
import subprocess
import sys

FENCE = re.compile(r"^```(asm|stq)\b(.*)$")
MESSAGE = re.compile(r"\b([EFWC][0-9]{4}):")


def blocks(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        m = FENCE.match(lines[i])
        if not m:
            i += 1
            continue
        start = i + 1
        j = start
        while j < len(lines) and lines[j] != "```":
            j += 1
        yield start, m.group(1), m.group(2).split(), "\n".join(lines[start:j]) + "\n"
        i = j + 1


def run(argv):
    r = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
    return r.returncode, r.stdout.decode("utf-8", "backslashreplace")


def check(kind, words, text):
    """The messages of the example's runs, and a failure text or None."""
    opts = dict(w.split("=", 1) for w in words if "=" in w)
    for name in os.listdir("."):
        if name.startswith("ex."):
            os.remove(name)
    if "file" in opts:
        with open(opts["file"], "w", encoding="utf-8") as f:
            f.write(text)
        return "", None
    out_all = ""
    if kind == "stq":
        with open("ex.s", "w", encoding="utf-8") as f:
            f.write(text)
        rc, out = run(["stq3v0", "ex.s", "-oex.asm"])
        out_all += out
        if rc not in (0, 1) or not os.path.exists("ex.asm"):
            return out_all, f"stq3v0 ended with {rc}"
    else:
        with open("ex.asm", "w", encoding="utf-8") as f:
            f.write(text)
    rc, out = run(["raq3v0", "ex.asm", "-np"])
    out_all += out
    if rc == 2:
        return out_all, "raq3v0 aborted"
    if "link" in words:
        rc, out = run(["lkq3v0", "ex.rel", "-s", "-oex.lmf", "-np"])
        out_all += out
        if rc != 0:
            return out_all, f"lkq3v0 ended with {rc}"
        chip = re.search(r"\$PROCESSOR\s*\(\s*(\w+)", text, re.I).group(1).lower()
        argv = ["q3vsim", "-d", chip, "ex.lmf"]
        for w in words:
            if w.startswith("run="):
                argv += ["--expect", w[4:]]
        rc, out = run(argv)
        out_all += out
        if rc != 0:
            return out_all, f"q3vsim ended with {rc}"
    got = sorted(set(MESSAGE.findall(out_all)))
    want = sorted(opts["expect"].split(",")) if "expect" in opts else []
    if got != want:
        return out_all, f"messages {got}, expected {want}"
    return out_all, None


def main():
    docs = sys.argv[1]
    failed = 0
    for name in sorted(os.listdir(docs)):
        if not name.endswith(".md"):
            continue
        for line, kind, words, text in blocks(os.path.join(docs, name)):
            out, problem = check(kind, words, text)
            label = f"docs/{name}:{line} {kind} {' '.join(words)}".rstrip()
            if problem:
                failed += 1
                print(f"{label}: FAILED: {problem}\n{out}")
            else:
                codes = sorted(set(MESSAGE.findall(out)))
                print(f"{label}: ok" + (f" ({', '.join(codes)})" if codes else ""))
    for name in os.listdir("."):
        if name not in ("check_examples.py",):
            os.remove(name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
