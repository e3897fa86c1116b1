# A small tree whose files take every road of the search across files: Shift-JIS text with
# CR LF line ends, a line longer than a document line (its second piece holds a hit), an
# EUC-JP file (read through the line reader) and a file without hits.
import os, sys
tree = os.path.join(sys.argv[1], "tree")
os.makedirs(os.path.join(tree, "sub"), exist_ok=True)
def write(name, text):
    with open(os.path.join(tree, name), "wb") as f:
        f.write(text)
write("a.c", "int a;\r\n// 検索の説明 Needle\r\nx = NEEDLE(1);\r\nend\r\n".encode("cp932"))
write("b.c", b"x" * 5200 + b" = needle(2);\ny = needle(3);\n")
write("c.h", b"no hits here\n")
write("sub/e.c", "// 検索 needle(4)\n".encode("euc_jp"))
