PATH='@STAGE@/bin':"$PATH"
cd '@W@/out' || exit
rm -f obj/*.rel 'a.lmf' 'a.hex'
ccq3v0 -f'main.pcc' >> '@W@/work/a.err' 2>&1 || exit
ccq3v0 -f'common.pcc' >> '@W@/work/a.err' 2>&1 || exit
ccq3v0 -f'timer.pcc' >> '@W@/work/a.err' 2>&1 || exit
ccq3v0 -f'int.pcc' >> '@W@/work/a.err' 2>&1 || exit
ccq3v0 -f'port.pcc' >> '@W@/work/a.err' 2>&1 || exit
ccq3v0 -f'watchdogtimer.pcc' >> '@W@/work/a.err' 2>&1 || exit
ccq3v0 -f'system.pcc' >> '@W@/work/a.err' 2>&1 || exit
ccq3v0 -f'systeminit.pcc' >> '@W@/work/a.err' 2>&1 || exit
ccq3v0 -f'panel.pcc' >> '@W@/work/a.err' 2>&1 || exit

lkq3v0 -f'a.plk' >> '@W@/work/a.err' 2>&1 || exit

ocq3v0 -f'a.poc' >> '@W@/work/a.err' 2>&1 || exit
