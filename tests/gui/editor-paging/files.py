# A text of 300 numbered lines.
import os
import sys

with open(os.path.join(sys.argv[1], "pages.txt"), "w", newline="\r\n") as f:
    for n in range(1, 301):
        f.write(f"line {n:03d}\n")
