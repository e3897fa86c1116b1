#!/usr/bin/env python3
"""The librarian's prompt on a real terminal (a pseudo-terminal) against redirected input.

    librarian_prompt_test.py --bin STAGED-BIN

On a terminal the typed line is echoed by the terminal itself, so lbq3v0 must not print it
again; from a file or pipe it echoes every line after the prompt. Both sessions run the same
commands (comments, a continued command, an unknown command, a line that is too long, a
LIST) and must show the same text apart from who echoes. The end of input (Ctrl-D on the
terminal, the end of the pipe) ends the program as EXIT does.
"""
import argparse
import os
import pty
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

EPOCH = "1767225600"
TIMEOUT = 20.0
BANNER = "\nQ3V/0 Series Librarian W3.80  [ 7 Nov 2005]\n"

MODULES = """output a.rel
chip 0x2A12 dq3v0a12.q3v
time 1767225600
file a.rel 0
module -
section CSEG code
data 01 08 0F 16
public ALPHA 1 0
"""

LONG = "LIST " + "x" * 1100

# (typed line, what the program prints after it, before its next prompt)
SESSION = [
    ("CREATE lib a", ""),
    ("; a comment line gets the prompt again", ""),
    ("   ", ""),
    ("LIST &", ""),
    ("  lib", "\r\nQ3V/0 Series librarian W3.80     DATE :  1 Jan 26\n\n"
             "LIB-FILE NAME : lib.lib         ( 1 Jan 26)\n\n"
             "  0001  a.rel           ( 1 Jan 26)\n\n"),
    ("FROB lib", "RAQ3V0 error E5101: Invalid sub command\n"),
    (LONG, "RAQ3V0 error E5116: Sub command buffer full\n"),
    ("l -p lib", "\r\nQ3V/0 Series librarian W3.80     DATE :  1 Jan 26\n\n"
                 "LIB-FILE NAME : lib.lib         ( 1 Jan 26)\n\n"
                 "0001  a.rel           ( 1 Jan 26)\n\n"
                 "  " + "ALPHA".ljust(32) + "\n\n"
                 "  NUMBER OF PUBLIC SYMBOLS :   1\n\n"),
]


class Failure(Exception):
    pass


def environment(tmp):
    env = {k: v for k, v in os.environ.items() if k not in ("TMP", "TMPDIR", "LANGQ3V")}
    env.update({"SOURCE_DATE_EPOCH": EPOCH, "TZ": "UTC", "TMP": tmp, "LC_ALL": "C"})
    return env


def prepare(bin_dir, root):
    work = os.path.join(root, "work")
    tmp = os.path.join(root, "tmp")
    os.makedirs(work)
    os.makedirs(tmp)
    with open(os.path.join(work, "modules.txt"), "w") as f:
        f.write(MODULES)
    subprocess.run([os.path.join(bin_dir, "q3vrelgen"), "modules.txt"], cwd=work, check=True,
                   stdout=subprocess.DEVNULL, env=environment(tmp))
    return work, tmp


class Terminal:
    """lbq3v0 on the slave side of a pseudo-terminal; the test types on the master side."""

    def __init__(self, argv, cwd, env):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            try:
                os.chdir(cwd)
                os.execve(argv[0], argv, env)
            finally:
                os._exit(127)
        self.seen = b""

    def read_until_prompt(self):
        """Everything up to and including the next prompt, or to the end of the output."""
        start = len(self.seen)
        deadline = time.monotonic() + TIMEOUT
        while True:
            # A prompt ends the output for now: the program then waits for a line.
            if self.seen.endswith(b"*") and len(self.seen) > start:
                return self.seen[start:]
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure(f"no prompt within {TIMEOUT} s; output so far:\n{self.seen!r}")
            r, _, _ = select.select([self.fd], [], [], left)
            if not r:
                continue
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:  # EIO: the slave side is closed, the program has ended
                chunk = b""
            if not chunk:
                return self.seen[start:]
            self.seen += chunk

    def type(self, text):
        data = text.encode()
        while data:  # the terminal's input queue may take the line in pieces
            n = os.write(self.fd, data)
            data = data[n:]

    def wait(self):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                os.close(self.fd)
                return os.waitstatus_to_exitcode(status)
            time.sleep(0.02)
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        raise Failure("lbq3v0 did not end after the end of input")


def terminal_text(raw):
    # The terminal turns every line feed of the output into CR LF.
    return raw.decode(errors="replace").replace("\r\n", "\n")


def expected(echo):
    """The whole output; `echo` is the text that follows each prompt for a typed line."""
    text = BANNER + "*"
    for line, out in SESSION:
        text += echo(line) + out + "*"
    return text


def run_terminal(bin_dir, root):
    work, tmp = prepare(bin_dir, root)
    term = Terminal([os.path.join(bin_dir, "lbq3v0")], work, environment(tmp))
    got = terminal_text(term.read_until_prompt())
    for line, _ in SESSION:
        term.type(line + "\r")  # Return, as a keyboard sends it
        got += terminal_text(term.read_until_prompt())
    term.type("\x04")  # Ctrl-D at the prompt: the end of input
    got += terminal_text(term.read_until_prompt())
    code = term.wait()
    # The terminal echoes each line once, as typed; the program adds nothing.
    want = expected(lambda line: line + "\n")
    check("terminal", got, want, code, 1, work, tmp)


def run_redirected(bin_dir, root):
    work, tmp = prepare(bin_dir, root)
    commands = "".join(line + "\n" for line, _ in SESSION)
    p = subprocess.run([os.path.join(bin_dir, "lbq3v0")], cwd=work, env=environment(tmp),
                       input=commands.encode(), stdout=subprocess.PIPE, timeout=TIMEOUT)
    got = p.stdout.decode(errors="replace")
    # The program echoes each line after its leading blanks are kept; a line that is too
    # long is echoed cut to the line buffer.
    want = expected(lambda line: (line if line != LONG else line[:1023]) + "\n")
    check("redirected", got, want, p.returncode, 1, work, tmp)


def check(name, got, want, code, want_code, work, tmp):
    problems = []
    if got != want:
        problems.append(f"output differs\n--- expected ---\n{want!r}\n--- got ---\n{got!r}")
    if code != want_code:
        problems.append(f"exit code {code}, expected {want_code}")
    left = os.listdir(tmp)
    if left:
        problems.append(f"temporary files left: {left}")
    files = sorted(os.listdir(work))
    if files != ["a.rel", "lib.lib", "modules.txt"]:
        problems.append(f"work folder holds {files}")
    if problems:
        raise Failure(f"{name}: " + "\n".join(problems))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    args = ap.parse_args()
    failures = []
    for run in (run_terminal, run_redirected):
        root = tempfile.mkdtemp(prefix="q3vpty-")
        try:
            run(args.bin, root)
            print(f"{run.__name__}: ok", flush=True)
        except Failure as e:
            failures.append(str(e))
        finally:
            shutil.rmtree(root, ignore_errors=True)
    for f in failures:
        print(f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
