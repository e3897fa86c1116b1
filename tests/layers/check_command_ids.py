#!/usr/bin/env python3
"""Each command id of the environment has one constant, and no constant name stands for two ids.

    check_command_ids.py ROOT

Reads the product sources under ROOT/ide (tests, test fakes and test data left out) for
constants `kId...` or `kCmd...` = N with N a command id (30000-65535). A command id declared under more than
one constant, or a name declared with two different ids, is printed with every place that
declares it; the exit is 1 then. Command ids live in ide/util/command_ids.h.
"""
import collections
import pathlib
import re
import sys

from check_ide_layers import is_product

DECL = re.compile(r'constexpr\s+(?:unsigned|int|UINT|uint32_t)\s+(k(?:Id|Cmd)\w+)\s*=\s*(\d+)u?\s*;')
FIRST_COMMAND, LAST_COMMAND = 30000, 65535


def product_sources(root, folder="ide"):
    """(path relative to ROOT, text) of each product source (.h, .cpp) below ROOT/FOLDER."""
    root = pathlib.Path(root)
    for p in sorted((root / folder).rglob("*")):
        if p.suffix not in (".h", ".cpp") or not p.is_file():
            continue
        rel = p.relative_to(root).as_posix()
        if is_product(rel):
            yield rel, p.read_text(encoding="utf-8", errors="replace")


def run(main, doc):
    if len(sys.argv) != 2:
        print(doc)
        sys.exit(2)
    sys.exit(main(pathlib.Path(sys.argv[1])))


def main(root):
    by_id = collections.defaultdict(list)
    by_name = collections.defaultdict(list)
    for rel, text in product_sources(root, "ide"):
        for m in DECL.finditer(text):
            value = int(m.group(2))
            if not FIRST_COMMAND <= value <= LAST_COMMAND:
                continue
            where = f"{rel}:{text.count(chr(10), 0, m.start()) + 1} {m.group(1)} = {value}"
            by_id[value].append(where)
            by_name[m.group(1)].append((value, where))
    faults = 0
    for value, places in sorted(by_id.items()):
        if len(places) > 1:
            faults += 1
            print(f"command {value} is declared {len(places)} times:\n  " + "\n  ".join(places))
    for name, places in sorted(by_name.items()):
        if len({v for v, _ in places}) > 1:
            faults += 1
            print(f"{name} stands for several commands:\n  " + "\n  ".join(w for _, w in places))
    return 1 if faults else 0


if __name__ == "__main__":
    run(main, __doc__)
