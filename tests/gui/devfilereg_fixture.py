"""The fixture of the devfilereg scenarios: the tools installed in the work folder (RootDir,
the program group and the programs folder in the store), device files to drop, a KAVDEV.INI
of two series and the two-disk product medium with its second disk not yet inserted."""
import os
import shutil
import stat

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MEDIUM = os.path.join(SOURCE, "install", "devreg", "testdata", "medium")


def device(name):
    return os.path.join(os.environ["Q3V_STAGE"], "dev", name)


def write(path, text, mode=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    if mode:
        os.chmod(path, mode)


def store(work, tools=True):
    lines = ["; q3v0 registry store"]
    if tools:
        lines += ["[SOFTWARE\\KAV Tools\\Installer\\Settings]", f"RootDir={work}/Tools", "Group=Q3V0 Tools",
                  "[Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]",
                  f"Common Programs={work}/programs"]
    write(os.path.join(os.environ["Q3V_REGISTRY"], "HKEY_LOCAL_MACHINE.ini"), "\n".join(lines) + "\n")
    if tools:
        os.makedirs(os.path.join(work, "Tools", "setup"), exist_ok=True)


def drop_files(work):
    os.makedirs(os.path.join(work, "drop"), exist_ok=True)
    shutil.copy(device("dq3v0a12.q3v"), os.path.join(work, "drop", "DQ3V0A12.DEV"))
    shutil.copy(device("dq3v0b48.q3v"), os.path.join(work, "drop", "DQ3V0B48.DEV"))
    write(os.path.join(work, "drop", "NOTE.TXT"), "not a device file\n")


def kavdev(work):
    os.makedirs(os.path.join(work, "old"), exist_ok=True)
    shutil.copy(device("dq3v0c32.q3v"), os.path.join(work, "old", "DQ3V0C32.DEV"))
    windir = os.environ["Q3V_WINDIR"]
    write(os.path.join(windir, "kavdev.ini"),
          "[VorazorOvazeri]\r\nSeries1=Q3V0.SER\r\n[Q3V0.SER]\r\nName=Q3V0 Series\r\nDev=Q3V0.DEV\r\n"
          f"[Q3V0.DEV]\r\nDir={work}/old\r\nQ3V0C32=DQ3V0C32.DEV\r\n")


def medium(work, second_disk_in=False):
    m = os.path.join(work, "medium")
    later = os.path.join(m, "disk2" if second_disk_in else "disk2.later")
    os.makedirs(os.path.join(m, "sub"), exist_ok=True)
    os.makedirs(later, exist_ok=True)
    shutil.copy(os.path.join(MEDIUM, "KAVSETUP.INI"), m)
    shutil.copy(os.path.join(MEDIUM, "SETUP.INF"), m)
    shutil.copy(device("dq3v0a12.q3v"), os.path.join(m, "DQ3V0A12.DEV"))
    shutil.copy(device("dq3v0b48.q3v"), os.path.join(m, "sub", "DQ3V0B48.DEV"))
    shutil.copy(device("dq3v0c32.q3v"), os.path.join(later, "DQ3V0C32.DEV"))
    write(os.path.join(m, "disk1.tag"), "")
    write(os.path.join(m, "uninst"), "#!/bin/sh\necho uninstall\n", 0o755)
    write(os.path.join(later, "disk2.tag"), "")
    write(os.path.join(later, "view"), "#!/bin/sh\necho view\n", 0o755)
    write(os.path.join(later, "README.TX_"), "new read-me\n")
    write(os.path.join(m, "main.c"), "int main(void) { return 0; }\n")
    if second_disk_in:
        return
    # The user inserts the second disk.
    write(os.path.join(work, "insert-disk2"), "#!/bin/sh\nmv medium/disk2.later medium/disk2\n", 0o755)
    # Fixed times, so copies keep the same times in every run.
    for root, dirs, files in os.walk(m):
        for n in dirs + files:
            os.utime(os.path.join(root, n), (1798441200, 1798441200))
