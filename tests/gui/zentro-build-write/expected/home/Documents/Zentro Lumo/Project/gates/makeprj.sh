PATH='@STAGE@/bin':"$PATH"
cd '@W@/home/Documents/Zentro Lumo/Project/gates' || exit
rm -f obj/*.rel 'gates.lmf' 'gates.hex'
ccq3v0 -f'main.pcc' >> '@W@/home/.local/state/q3v0/zentro/Work/gates.err' 2>&1 || exit
ccq3v0 -f'common.pcc' >> '@W@/home/.local/state/q3v0/zentro/Work/gates.err' 2>&1 || exit
ccq3v0 -f'timer.pcc' >> '@W@/home/.local/state/q3v0/zentro/Work/gates.err' 2>&1 || exit
ccq3v0 -f'int.pcc' >> '@W@/home/.local/state/q3v0/zentro/Work/gates.err' 2>&1 || exit
ccq3v0 -f'port.pcc' >> '@W@/home/.local/state/q3v0/zentro/Work/gates.err' 2>&1 || exit
ccq3v0 -f'watchdogtimer.pcc' >> '@W@/home/.local/state/q3v0/zentro/Work/gates.err' 2>&1 || exit
ccq3v0 -f'system.pcc' >> '@W@/home/.local/state/q3v0/zentro/Work/gates.err' 2>&1 || exit
ccq3v0 -f'systeminit.pcc' >> '@W@/home/.local/state/q3v0/zentro/Work/gates.err' 2>&1 || exit
ccq3v0 -f'panel.pcc' >> '@W@/home/.local/state/q3v0/zentro/Work/gates.err' 2>&1 || exit

lkq3v0 -f'gates.plk' >> '@W@/home/.local/state/q3v0/zentro/Work/gates.err' 2>&1 || exit

ocq3v0 -f'gates.poc' >> '@W@/home/.local/state/q3v0/zentro/Work/gates.err' 2>&1 || exit
