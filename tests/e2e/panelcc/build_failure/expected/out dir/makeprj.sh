PATH='@STAGE@/bin':"$PATH"
cd '@W@/out dir' || exit
rm -f obj/*.rel 'bad.lmf' 'bad.hex'
ccq3v0 -f'main.pcc' >> '@W@/bad.err' 2>&1 || exit
ccq3v0 -f'common.pcc' >> '@W@/bad.err' 2>&1 || exit
ccq3v0 -f'timer.pcc' >> '@W@/bad.err' 2>&1 || exit
ccq3v0 -f'int.pcc' >> '@W@/bad.err' 2>&1 || exit
ccq3v0 -f'port.pcc' >> '@W@/bad.err' 2>&1 || exit
ccq3v0 -f'watchdogtimer.pcc' >> '@W@/bad.err' 2>&1 || exit
ccq3v0 -f'system.pcc' >> '@W@/bad.err' 2>&1 || exit
ccq3v0 -f'systeminit.pcc' >> '@W@/bad.err' 2>&1 || exit
ccq3v0 -f'panel.pcc' >> '@W@/bad.err' 2>&1 || exit

lkq3v0 -f'bad.plk' >> '@W@/bad.err' 2>&1 || exit

ocq3v0 -f'bad.poc' >> '@W@/bad.err' 2>&1 || exit
