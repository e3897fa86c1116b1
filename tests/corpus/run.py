#!/usr/bin/env python3
"""The front end over two corpora: C89 files that compile without an error (each also
accepted by the host's "gcc -std=c89 -pedantic -fsyntax-only" when it is there; warnings are
allowed), and a table of wrong programs, one a line, each giving exactly its expected messages
and lines at warning level 2."""
import argparse
import os
import re
import subprocess
import sys
import tempfile

MESSAGE = re.compile(r"^[^(\n]*\((\d+)\) : CCQ3V0 (?:warning|error) [A-Z](\d{4}):", re.M)
ERROR = re.compile(r"CCQ3V0 error ")


def front_end(q3vrec, path, env):
    r = subprocess.run([q3vrec, "c", "--no-dump", "-w2", "-cq3v0a12", path], env=env,
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
    out = r.stdout.decode("utf-8", "replace")
    got = " ".join("%s:%d" % (m[0], int(m[1])) for m in MESSAGE.findall(out))
    return r.returncode, got, out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--q3vrec", required=True)
    ap.add_argument("--gcc")
    ap.add_argument("--good", nargs="+", required=True)
    ap.add_argument("--bad", required=True)
    a = ap.parse_args()
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, SOURCE_DATE_EPOCH="1767225600", TZ="UTC", LC_ALL="C", TMP=tmp,
                   TMPDIR=tmp, Q3V_REGISTRY=os.path.join(tmp, "registry"))
        for src in a.good:
            if a.gcc:
                g = subprocess.run([a.gcc, "-std=c89", "-pedantic", "-fsyntax-only", src],
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
                if g.returncode != 0:
                    print("host compiler refuses %s:\n%s" % (src, g.stdout.decode()))
                    failed += 1
            rc, got, out = front_end(a.q3vrec, src, env)
            if rc != 0 or ERROR.search(out):
                print("%s: exit %d, messages %s\n%s" % (src, rc, got or "none", out))
                failed += 1
        with open(a.bad, encoding="utf-8") as f:
            rows = [l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")]
        for n, row in enumerate(rows):
            want, _, program = row.partition(" | ")
            path = os.path.join(tmp, "bad%d.c" % n)
            with open(path, "w", encoding="utf-8") as out:
                out.write(program.replace("\\n", "\n") + "\n")
            rc, got, text = front_end(a.q3vrec, path, env)
            if got != want.strip():
                print("%s\n  want %s\n  got  %s\n%s" % (program, want.strip(), got, text))
                failed += 1
    print("%d good files, %d wrong programs, %d failures" % (len(a.good), len(rows), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
