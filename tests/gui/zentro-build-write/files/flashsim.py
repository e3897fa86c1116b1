# The simulated programmer beside the designer.
#   flashsim.py start BOARD   starts q3vflashsim on a pseudo-terminal as COM 7 (the store names
#                             it), with the board's parameter file, and returns once it is there
#   flashsim.py stop          ends it (it saves its flash image as saved.hex), then runs the
#                             image on q3vsim with the check of the agreement run (check.args)
import os
import signal
import subprocess
import sys
import time

bin_dir = os.environ["Q3V_SCENARIO_BIN"]
store = os.path.join(os.environ["Q3V_REGISTRY"], "HKEY_CURRENT_USER.ini")


def com7_recorded():
    try:
        with open(store, encoding="utf-8") as f:
            return "COM7=" in f.read()
    except OSError:
        return False


if sys.argv[1] == "start":
    prm = os.path.join("home/.local/share/q3v0/zentro/TARGET", sys.argv[2], "Q3V0E60.prm")
    sim = subprocess.Popen([os.path.join(bin_dir, "q3vflashsim"), "--com", "7", "--prm", prm, "--entry", "0",
                            "--log", "flashsim.log", "--save-image", "saved.hex"],
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           start_new_session=True)
    with open("flashsim.pid", "w") as f:
        f.write(str(sim.pid))
    for _ in range(500):
        if com7_recorded():
            print("the simulated programmer is COM7")
            sys.exit(0)
        time.sleep(0.01)
    sys.exit("the simulated programmer did not start")

with open("flashsim.pid") as f:
    pid = int(f.read())
os.remove("flashsim.pid")
os.kill(pid, signal.SIGTERM)


def ended(pid):
    # Gone, or a zombie that nobody reaps yet.
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


for _ in range(1000):
    if ended(pid):
        break
    time.sleep(0.01)
with open("check.args", encoding="utf-8") as f:
    argv = [l.strip() for l in f if l.strip()]
argv[0] = os.path.join(bin_dir, argv[0])
r = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
text = r.stdout.decode("utf-8", "replace")
print("\n".join(l for l in text.splitlines() if "check" in l or "HALT" in l))
print(f"q3vsim on the programmed image: exit {r.returncode}")
sys.exit(r.returncode)
