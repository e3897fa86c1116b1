#!/usr/bin/env python3
"""The environment's folders include only from their own layer and the layers below it.

    check_ide_layers.py ROOT          checks ROOT/ide against the order in ROOT/docs/architecture.md
    check_ide_layers.py --self-test   checks the checker on small trees made for it

The order is the paragraph of docs/architecture.md that begins "The environment's folders, lowest
first:" followed by the folders in backquotes (`ide/util`, `ide/editor`, ...) up to its first full stop. A folder is the
deepest listed folder that holds the file. Product files only: tests (`*_test.cpp`), test
fakes (`testing/`) and test data may reach any folder. Prints each include that reaches up
(file, line, the folder included) and exits 1; exits 2 when the order line is missing or a
folder under ide/ with sources is not in it.
"""
import pathlib
import re
import sys
import tempfile

ORDER_LINE = "The environment's folders, lowest first:"
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include\s+"(ide/[^"]+)"', re.M)


def read_order(doc):
    for para in re.split(r"\n\s*\n", doc.read_text(encoding="utf-8")):
        if para.startswith(ORDER_LINE):
            return re.findall(r"`(ide(?:/[a-z_]+)*)`", para.split(".", 1)[0])
    return None


def folder_of(path, order):
    """The deepest folder of the order that holds path (a path relative to the root)."""
    best = None
    for f in order:
        if path == f or path.startswith(f + "/"):
            if best is None or len(f) > len(best):
                best = f
    return best


def is_product(rel):
    parts = rel.split("/")
    return not (rel.endswith("_test.cpp") or "testing" in parts or "testdata" in parts)


def check(root):
    root = pathlib.Path(root)
    order = read_order(root / "docs" / "architecture.md")
    if not order:
        print(f"docs/architecture.md: no line beginning \"{ORDER_LINE}\"")
        return 2
    rank = {f: i for i, f in enumerate(order)}
    faults, unknown = [], set()
    for p in sorted((root / "ide").rglob("*")):
        if p.suffix not in (".h", ".cpp") or not p.is_file():
            continue
        rel = p.relative_to(root).as_posix()
        if not is_product(rel):
            continue
        own = folder_of(rel, order)
        if own is None or own == "ide":
            unknown.add(rel.rsplit("/", 1)[0])
            continue
        text = p.read_text(encoding="utf-8", errors="replace")
        for m in INCLUDE.finditer(text):
            target = folder_of(m.group(1), order)
            if target is not None and rank[target] > rank[own]:
                line = text.count("\n", 0, m.start()) + 1
                faults.append(f"{rel}:{line}: includes {m.group(1)} from {target}, above {own}")
    for f in sorted(unknown):
        print(f"{f}: a folder with sources that the order does not list")
    for f in faults:
        print(f)
    if unknown:
        return 2
    return 1 if faults else 0


def self_test():
    doc = ("# Map\n\nThe environment's folders, lowest first: `ide/util`, `ide/editor`, "
           "`ide/view`, `ide/view/windows`.\n")
    cases = [
        # (files, expected exit, a text the output must hold)
        ({"ide/editor/a.cpp": '#include "ide/util/u.h"\n'}, 0, ""),
        ({"ide/editor/a.cpp": '#include "ide/view/v.h"\n'}, 1, "ide/editor/a.cpp:1: includes ide/view/v.h"),
        ({"ide/view/a.h": '\n#include "ide/view/windows/w.h"\n'}, 1, "ide/view/a.h:2:"),
        ({"ide/view/windows/w.cpp": '#include "ide/view/v.h"\n#include "ide/editor/e.h"\n'}, 0, ""),
        ({"ide/editor/a_test.cpp": '#include "ide/view/v.h"\n',
          "ide/editor/testing/f.h": '#include "ide/view/v.h"\n'}, 0, ""),
        ({"ide/other/x.cpp": "int x;\n"}, 2, "ide/other: a folder with sources"),
    ]
    failed = 0
    for files, want, text in cases:
        with tempfile.TemporaryDirectory() as d:
            root = pathlib.Path(d)
            (root / "docs").mkdir()
            (root / "docs" / "architecture.md").write_text(doc, encoding="utf-8")
            for name, body in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(body, encoding="utf-8")
            import io
            import contextlib
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                got = check(root)
            if got != want or text not in out.getvalue():
                print(f"case {sorted(files)}: exit {got} (want {want}), output {out.getvalue()!r}")
                failed += 1
    with tempfile.TemporaryDirectory() as d:
        (pathlib.Path(d) / "docs").mkdir()
        (pathlib.Path(d) / "docs" / "architecture.md").write_text("# Map\n", encoding="utf-8")
        with open("/dev/null", "w") as null, contextlib.redirect_stdout(null):
            if check(d) != 2:
                print("a map without the order line is not refused")
                failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    import contextlib
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(check(sys.argv[1]))
