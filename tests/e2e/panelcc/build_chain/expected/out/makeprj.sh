PATH='@STAGE@/bin':"$PATH"
cd '@W@/out' || exit
rm -f obj/*.rel 'chain.lmf' 'chain.hex'
ccq3v0 -f'main.pcc' >> '@W@/chain.err' 2>&1 || exit
ccq3v0 -f'common.pcc' >> '@W@/chain.err' 2>&1 || exit
ccq3v0 -f'timer.pcc' >> '@W@/chain.err' 2>&1 || exit
ccq3v0 -f'int.pcc' >> '@W@/chain.err' 2>&1 || exit
ccq3v0 -f'port.pcc' >> '@W@/chain.err' 2>&1 || exit
ccq3v0 -f'watchdogtimer.pcc' >> '@W@/chain.err' 2>&1 || exit
ccq3v0 -f'system.pcc' >> '@W@/chain.err' 2>&1 || exit
ccq3v0 -f'systeminit.pcc' >> '@W@/chain.err' 2>&1 || exit
ccq3v0 -f'panel.pcc' >> '@W@/chain.err' 2>&1 || exit

lkq3v0 -f'chain.plk' >> '@W@/chain.err' 2>&1 || exit

ocq3v0 -f'chain.poc' >> '@W@/chain.err' 2>&1 || exit
