#!/usr/bin/env python3
"""Runs every case file through "q3vrec c --text" and the host's C89 preprocessor and
compares the token sequences (file marks and line structure left aside)."""
import argparse
import os
import re
import subprocess
import sys
import tempfile

TOKEN = re.compile(r'''"(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*'|[A-Za-z_]\w*|'''
                   r'''\.?\d(?:[eE][+-]|[\w.])*|<<=|>>=|\.\.\.|->|\+\+|--|<<|>>|<=|>=|'''
                   r'''==|!=|&&|\|\||[*/%+\-&^|]=|##|\S''')


MESSAGE = re.compile(r"^.*\(\d+\) : CCQ3V0 (warning|error) ")


def tokens(text):
    out = []
    for line in text.splitlines():
        if line.startswith("# ") or MESSAGE.match(line):  # file marks, messages
            continue
        out.extend(TOKEN.findall(line))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--q3vrec", required=True)
    ap.add_argument("--cpp", required=True)
    ap.add_argument("cases")
    a = ap.parse_args()
    env = dict(os.environ, SOURCE_DATE_EPOCH="1767225600", TZ="UTC", LC_ALL="C")
    failed = 0
    names = sorted(n for n in os.listdir(a.cases) if n.endswith(".c"))
    with tempfile.TemporaryDirectory() as tmp:
        env.update(TMP=tmp, TMPDIR=tmp, Q3V_REGISTRY=os.path.join(tmp, "registry"))
        for name in names:
            src = os.path.join(a.cases, name)
            ours = subprocess.run([a.q3vrec, "c", "--text", "-cq3v0a12", src], cwd=tmp,
                                  env=env, capture_output=True, text=True)
            host = subprocess.run([a.cpp, "-std=c89", "-P", "-undef", src], cwd=tmp, env=env,
                                  capture_output=True, text=True)
            if host.returncode != 0:
                print(f"{name}: host preprocessor failed:\n{host.stderr}")
                failed += 1
                continue
            if ours.returncode != 0:
                print(f"{name}: q3vrec exit {ours.returncode}:\n{ours.stdout}")
                failed += 1
                continue
            mine, theirs = tokens(ours.stdout), tokens(host.stdout)
            if mine != theirs:
                failed += 1
                print(f"{name}: token sequences differ")
                for i, (x, y) in enumerate(zip(mine, theirs)):
                    if x != y:
                        print(f"  at token {i}: q3vrec {mine[i:i + 8]} host {theirs[i:i + 8]}")
                        break
                else:
                    print(f"  lengths {len(mine)} and {len(theirs)}")
            else:
                print(f"{name}: {len(mine)} tokens agree")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
