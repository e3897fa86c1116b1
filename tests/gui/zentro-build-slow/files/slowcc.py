# A panel compiler that takes its time: started by the build it leaves "started" beside
# itself and runs until "release" is there, then takes both away, writes its error log into
# the work folder (-w) and fails. The scenario runs it too:
#   slowcc.py wait-started   returns once the build's compiler runs
#   slowcc.py release        lets it end
import os
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
started, release = os.path.join(here, "started"), os.path.join(here, "release")


def wait_for(path):
    for _ in range(3000):
        if os.path.exists(path):
            return True
        time.sleep(0.01)
    return False


if sys.argv[1:] == ["wait-started"]:
    sys.exit(0 if wait_for(started) else "the compiler did not start")
if sys.argv[1:] == ["release"]:
    open(release, "w").close()
    sys.exit(0)
args = sys.argv[1:]
open(started, "w").close()
if not wait_for(release):
    sys.exit(9)
# Ready for the next build.
os.remove(started)
os.remove(release)
work = args[args.index("-w") + 1]
name = os.path.splitext(os.path.basename(args[0]))[0]
with open(os.path.join(work, name + ".err"), "w", encoding="utf-8") as f:
    f.write("slowcc: " + " ".join(os.path.basename(a) if "/" in a else a for a in args) + "\n"
            "slowcc: stopped on request\n")
sys.exit(3)
