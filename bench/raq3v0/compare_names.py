#!/usr/bin/env python3
"""Byte comparison of two raq3v0 builds on symbol-heavy sources of long names: labels and
external names past the object's 8 inline characters (its string table) and past 16 (hashed
in more than one step), at 1x and 10x the benchmark's size. Runs compare.py's option sets.

    bench/raq3v0/compare_names.py --old DIR [--new DIR] [-j N] [--keep]

Prints each difference and a summary; exits 1 when anything differs.
"""
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare  # noqa: E402

# (label prefix, external prefix): 20 and 16 characters before the block number.
PREFIXES = [("A_LONGER_LABEL_NAME_", "EXTERNAL_TARGET_"), ("L_", "EXTERNAL_NAME_OF_SOME_LENGTH_")]


def long_names(blocks, label, external):
    text = compare.gen.ours(blocks, 0, None, "C", "$PROCESSOR(q3v0a12)").replace("P0_", label)
    return re.sub(r"\bX(\d+)", external + r"\1", text)


def main():
    ap = compare.arguments(__doc__.splitlines()[0])
    args = ap.parse_args()
    old, new = compare.programs(args)
    work = tempfile.mkdtemp(prefix="raq3v0-names-")
    jobs = []
    for blocks in (1000, 10000):
        for i, (label, external) in enumerate(PREFIXES):
            path = os.path.join(work, f"names{blocks}_{i}.asm")
            with open(path, "w") as f:
                f.write(long_names(blocks, label, external))
            jobs += [(old, new, path, name, compare.OUT + options, work)
                     for name, options in compare.OPTION_SETS.items()]
    differing, _ = compare.run_jobs(jobs, args.j, None if args.keep else work)
    print(f"compare_names: {len(jobs)} runs, {differing} differing")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
