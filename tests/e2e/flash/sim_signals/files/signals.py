# signals.py SIGNAL: starts the simulator on COM 15, waits for its mapping in the store,
# sends it the signal and tells whether the mapping is still there once it has ended.
# signals.py list: the names below the store's SerialPorts key (the paths vary by machine).
import signal
import subprocess
import sys
import time

KEY = r"HKEY_CURRENT_USER\Software\KAV Tools\SerialPorts"


def mapped():
    return subprocess.run(["q3vreg", "get", KEY, "COM15"], capture_output=True).returncode == 0


if sys.argv[1] == "list":
    out = subprocess.run(["q3vreg", "list", KEY], capture_output=True, text=True).stdout
    print(" ".join(line.split("=")[0] for line in out.splitlines()) or "(nothing)")
    sys.exit(0)

sim = subprocess.Popen(["q3vflashsim", "--com", "15", "--prm", "dev.prm", "--log", "/dev/null"])
for _ in range(200):
    if mapped():
        break
    time.sleep(0.05)
print("running, COM15 mapped:", mapped())
sim.send_signal(getattr(signal, sys.argv[1]))
sim.wait(timeout=10)
print(f"after {sys.argv[1]}, COM15 mapped:", mapped())
