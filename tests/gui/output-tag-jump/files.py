"""The fixture of output-tag-jump: a workspace of one C project for Q3V0A12 on a fresh
installation, whose main.c has a syntax error on line 7 of its ten lines."""
import os
import sys

WORK = sys.argv[1]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


DEMO = os.path.join(WORK, "demo")
write(os.path.join(DEMO, "demo.prj"),
      f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={DEMO}/\r\nTitle=demo\r\n"
      "Series=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\nSource1=main.c\r\n")
write(os.path.join(DEMO, "main.c"),
      "unsigned char r;\n"
      "unsigned char s;\n"
      "\n"
      "void main(void)\n"
      "{\n"
      "    r = 7;\n"
      "    s = r + ;\n"
      "    r = 3;\n"
      "    s = 4;\n"
      "    r = s;\n"
      "}\n")
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=demo/demo.prj\r\n")
for d, _, names in os.walk(WORK):
    for n in names:
        os.utime(os.path.join(d, n), (1700000000, 1700000000))
