PATH='@STAGE@/bin':"$PATH"
cd '@W@/out' || exit
rm -f obj/*.rel 'net.lmf' 'net.hex'
ccq3v0 -f'main.pcc' >> '@W@/net.err' 2>&1 || exit
ccq3v0 -f'common.pcc' >> '@W@/net.err' 2>&1 || exit
ccq3v0 -f'timer.pcc' >> '@W@/net.err' 2>&1 || exit
ccq3v0 -f'int.pcc' >> '@W@/net.err' 2>&1 || exit
ccq3v0 -f'port.pcc' >> '@W@/net.err' 2>&1 || exit
ccq3v0 -f'watchdogtimer.pcc' >> '@W@/net.err' 2>&1 || exit
ccq3v0 -f'system.pcc' >> '@W@/net.err' 2>&1 || exit
ccq3v0 -f'systeminit.pcc' >> '@W@/net.err' 2>&1 || exit
ccq3v0 -f'panel.pcc' >> '@W@/net.err' 2>&1 || exit

lkq3v0 -f'net.plk' >> '@W@/net.err' 2>&1 || exit

ocq3v0 -f'net.poc' >> '@W@/net.err' 2>&1 || exit
