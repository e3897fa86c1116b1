# The 100,000-line file, made at run time rather than kept in the tree.
import os
import sys

with open(os.path.join(sys.argv[1], "long.txt"), "w", newline="\r\n") as f:
    for n in range(1, 100001):
        f.write(f"line {n:06d}: the quick brown fox jumps over the lazy dog\n")
