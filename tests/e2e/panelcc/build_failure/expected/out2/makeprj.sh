PATH='@STAGE@/bin':"$PATH"
cd '@W@/out2' || exit
rm -f obj/*.rel 'unw.lmf' 'unw.hex'
ccq3v0 -f'main.pcc' >> '@W@/unw.err' 2>&1 || exit
ccq3v0 -f'common.pcc' >> '@W@/unw.err' 2>&1 || exit
ccq3v0 -f'timer.pcc' >> '@W@/unw.err' 2>&1 || exit
ccq3v0 -f'int.pcc' >> '@W@/unw.err' 2>&1 || exit
ccq3v0 -f'port.pcc' >> '@W@/unw.err' 2>&1 || exit
ccq3v0 -f'watchdogtimer.pcc' >> '@W@/unw.err' 2>&1 || exit
ccq3v0 -f'system.pcc' >> '@W@/unw.err' 2>&1 || exit
ccq3v0 -f'systeminit.pcc' >> '@W@/unw.err' 2>&1 || exit
ccq3v0 -f'panel.pcc' >> '@W@/unw.err' 2>&1 || exit

lkq3v0 -f'unw.plk' >> '@W@/unw.err' 2>&1 || exit

ocq3v0 -f'unw.poc' >> '@W@/unw.err' 2>&1 || exit
