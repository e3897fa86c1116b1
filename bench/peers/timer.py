"""Whole-process timing: warm-up runs, then counted runs of several commands in turn
(A B A B ...), so a drift in the machine's speed touches every command alike.

A command is (argv, cwd, stdin file or None, files removed before each run). Its output is
thrown away. Each run gives wall seconds and the child's user+sys seconds from wait4.
"""
import os
import statistics
import subprocess
import time


class Failed(Exception):
    pass


def run_once(cmd):
    argv, cwd, stdin, remove = cmd
    for name in remove:
        try:
            os.remove(os.path.join(cwd, name))
        except FileNotFoundError:
            pass
    fin = open(os.path.join(cwd, stdin), "rb") if stdin else subprocess.DEVNULL
    try:
        t0 = time.perf_counter()
        p = subprocess.Popen(argv, cwd=cwd, stdin=fin, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        _, status, ru = os.wait4(p.pid, 0)
        wall = time.perf_counter() - t0
        p.returncode = os.waitstatus_to_exitcode(status)
    finally:
        if stdin:
            fin.close()
    return wall, ru.ru_utime + ru.ru_stime, p.returncode


def measure(cmds, runs=7, warmup=1, ok_codes=(0,)):
    """Median and minimum wall and cpu seconds of each command, in the given order."""
    walls = [[] for _ in cmds]
    cpus = [[] for _ in cmds]
    for i in range(warmup + runs):
        for k, c in enumerate(cmds):
            wall, cpu, rc = run_once(c)
            if rc not in ok_codes:
                raise Failed(f"{c[0][0]} exited {rc}")
            if i >= warmup:
                walls[k].append(wall)
                cpus[k].append(cpu)
    return [
        {
            "wall": statistics.median(w),
            "wall_min": min(w),
            "cpu": statistics.median(u),
            "spread": (max(w) - min(w)) / statistics.median(w),
        }
        for w, u in zip(walls, cpus)
    ]
