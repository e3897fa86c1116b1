#!/usr/bin/env python3
"""The designer's command ids and string ids each have one constant; its string table one entry per id.

    check_zentro_ids.py ROOT
    check_zentro_ids.py --self-test

Reads the product sources under ROOT/panel/app (tests, test fakes and test data left out):
- command constants (`kCmd...` = N): an id declared under two names, or a name declared with
  two ids, fails;
- string constants (`kZs...`, `kBt...`, `kWt...`, `kStr...`, the status panes' `kPane...`, and
  every constant the string table names): the same;
- the string table (the `Entry{ID, ...}` rows of zentro_strings.cpp): an id with two rows
  fails, and so does a row that spells its id as a bare number (no caller can name it).
Every fault is printed with its places; the exit is 1 then. The command ids live in
panel/app/command_ids.h, the string ids in panel/app/zentro_strings.h (the build's and the
writer's in build_thread.h and flash_writer.h).
"""
import collections
import pathlib
import re
import sys
import tempfile

from check_command_ids import product_sources

DECL = re.compile(r'\b(k\w+)\s*=\s*(\d+)u?\s*[,;}]')
ROW = re.compile(r'\bEntry\{\s*(\w+)\s*,')
TABLE = "panel/app/zentro_strings.cpp"
# A status pane's id is the id of the text it starts with.
STRING_PREFIXES = ("kZs", "kBt", "kWt", "kStr", "kPane")


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def check(root):
    decls = []  # (name, value, where)
    rows = []   # (key, where)
    for rel, text in product_sources(root, "panel/app"):
        for m in DECL.finditer(text):
            decls.append((m.group(1), int(m.group(2)), f"{rel}:{line_of(text, m.start())} {m.group(1)} = {m.group(2)}"))
        if rel == TABLE:
            rows += [(m.group(1), f"{rel}:{line_of(text, m.start())}") for m in ROW.finditer(text)]
    faults = []
    value_of = {}
    for name, value, _ in decls:
        value_of.setdefault(name, value)
    table_names = {key for key, _ in rows if not key.isdigit()}
    families = {
        "command": lambda name: name.startswith("kCmd"),
        "string": lambda name: name.startswith(STRING_PREFIXES) or name in table_names,
    }
    for family, member in families.items():
        by_id, by_name = collections.defaultdict(list), collections.defaultdict(list)
        for name, value, where in decls:
            if member(name):
                by_id[value].append((name, where))
                by_name[name].append((value, where))
        for value, places in sorted(by_id.items()):
            if len({n for n, _ in places}) > 1:
                faults.append(f"{family} {value} has several names:\n  " + "\n  ".join(w for _, w in places))
        for name, places in sorted(by_name.items()):
            if len({v for v, _ in places}) > 1:
                faults.append(f"{name} stands for several {family}s:\n  " + "\n  ".join(w for _, w in places))
    by_row = collections.defaultdict(list)
    for key, where in rows:
        if key.isdigit():
            faults.append(f"{where}: string {key} has no name; declare it in panel/app/zentro_strings.h")
        value = int(key) if key.isdigit() else value_of.get(key)
        if value is None:
            faults.append(f"{where}: {key} is declared nowhere in panel/app")
            continue
        by_row[value].append(f"{where} {key}")
    for value, places in sorted(by_row.items()):
        if len(places) > 1:
            faults.append(f"string {value} has {len(places)} rows in the table:\n  " + "\n  ".join(places))
    return faults


# Small trees and the fault each must report (empty: none).
CASES = [
    ("one name per id", {"panel/app/ids.h": "enum { kCmdA = 1, kCmdB = 2 };",
                         TABLE: "Entry{kZsA, \"a\"},", "panel/app/strings.h": "enum { kZsA = 7 };"}, ""),
    ("a command id under two names", {"panel/app/a.h": "enum { kCmdA = 1, };", "panel/app/b.h": "enum { kCmdB = 1, };"},
     "command 1 has several names"),
    ("a name with two ids", {"panel/app/a.h": "constexpr unsigned kCmdA = 1;", "panel/app/b.h": "enum { kCmdA = 2 };"},
     "kCmdA stands for several commands"),
    ("a string id under two names, one the table names",
     {"panel/app/s.h": "enum { kZsA = 5 };", "panel/app/c.h": "inline constexpr int kOther = 5;",
      TABLE: "Entry{kOther, \"x\"},"}, "string 5 has several names"),
    ("an alias by name is no second declaration",
     {"panel/app/s.h": "enum { kZsA = 5 };", "panel/app/v.h": "enum { kPaneA = kZsA };", TABLE: "Entry{kZsA, \"x\"},"}, ""),
    ("an id with two rows", {"panel/app/s.h": "enum { kZsA = 5, kZsB = 6 };", TABLE: "Entry{kZsA, \"x\"},\nEntry{kZsA, \"y\"},"},
     "string 5 has 2 rows"),
    ("a row with a bare number", {TABLE: "Entry{198, \"x\"},"}, "string 198 has no name"),
    ("tests are left out", {"panel/app/a_test.cpp": "enum { kCmdA = 1, kCmdB = 1 };"}, ""),
]


def self_test():
    failed = 0
    for title, files, expected in CASES:
        with tempfile.TemporaryDirectory() as tmp:
            for rel, text in files.items():
                path = pathlib.Path(tmp) / rel
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            faults = "\n".join(check(tmp))
        ok = (expected in faults) if expected else not faults
        if not ok:
            failed += 1
            print(f"case '{title}': expected {expected or 'no fault'!r}, got {faults or 'none'!r}")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    if sys.argv[1] == "--self-test":
        sys.exit(self_test())
    found = check(sys.argv[1])
    for fault in found:
        print(fault)
    sys.exit(1 if found else 0)
