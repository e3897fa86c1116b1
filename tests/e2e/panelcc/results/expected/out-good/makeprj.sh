PATH='@STAGE@/bin':"$PATH"
cd '@W@/out-good' || exit
rm -f obj/*.rel 'good.lmf' 'good.hex'
ccq3v0 -f'main.pcc' >> '@W@/work/good.err' 2>&1 || exit
ccq3v0 -f'common.pcc' >> '@W@/work/good.err' 2>&1 || exit
ccq3v0 -f'timer.pcc' >> '@W@/work/good.err' 2>&1 || exit
ccq3v0 -f'int.pcc' >> '@W@/work/good.err' 2>&1 || exit
ccq3v0 -f'port.pcc' >> '@W@/work/good.err' 2>&1 || exit
ccq3v0 -f'watchdogtimer.pcc' >> '@W@/work/good.err' 2>&1 || exit
ccq3v0 -f'system.pcc' >> '@W@/work/good.err' 2>&1 || exit
ccq3v0 -f'systeminit.pcc' >> '@W@/work/good.err' 2>&1 || exit
ccq3v0 -f'panel.pcc' >> '@W@/work/good.err' 2>&1 || exit

lkq3v0 -f'good.plk' >> '@W@/work/good.err' 2>&1 || exit

ocq3v0 -f'good.poc' >> '@W@/work/good.err' 2>&1 || exit
