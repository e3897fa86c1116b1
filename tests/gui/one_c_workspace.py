"""The workspace of a fresh installation's cases: w.prw with one C project "demo" for
Q3V0A12 (demo/demo.prj) holding demo/main.c, every file of the work folder dated 1700000000
so the builds' outputs are the only newer ones."""
import os


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def write_workspace(work, main_c):
    demo = os.path.join(work, "demo")
    write(os.path.join(demo, "demo.prj"),
          f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={demo}/\r\nTitle=demo\r\n"
          "Series=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\nSource1=main.c\r\n")
    write(os.path.join(demo, "main.c"), main_c)
    write(os.path.join(work, "w.prw"), "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=demo/demo.prj\r\n")
    for d, _, names in os.walk(work):
        for n in names:
            os.utime(os.path.join(d, n), (1700000000, 1700000000))
