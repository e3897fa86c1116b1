PATH='/opt/q3v0/bin':"$PATH"
cd '@SCRATCH@/out' || exit
rm -f obj/*.rel 'webpanel.lmf' 'webpanel.hex'
ccq3v0 -f'main.pcc' >> '@SCRATCH@/work/webpanel.err' 2>&1 || exit
ccq3v0 -f'common.pcc' >> '@SCRATCH@/work/webpanel.err' 2>&1 || exit
ccq3v0 -f'timer.pcc' >> '@SCRATCH@/work/webpanel.err' 2>&1 || exit
ccq3v0 -f'int.pcc' >> '@SCRATCH@/work/webpanel.err' 2>&1 || exit
ccq3v0 -f'port.pcc' >> '@SCRATCH@/work/webpanel.err' 2>&1 || exit
ccq3v0 -f'watchdogtimer.pcc' >> '@SCRATCH@/work/webpanel.err' 2>&1 || exit
ccq3v0 -f'system.pcc' >> '@SCRATCH@/work/webpanel.err' 2>&1 || exit
ccq3v0 -f'systeminit.pcc' >> '@SCRATCH@/work/webpanel.err' 2>&1 || exit
ccq3v0 -f'panel.pcc' >> '@SCRATCH@/work/webpanel.err' 2>&1 || exit

lkq3v0 -f'webpanel.plk' >> '@SCRATCH@/work/webpanel.err' 2>&1 || exit

ocq3v0 -f'webpanel.poc' >> '@SCRATCH@/work/webpanel.err' 2>&1 || exit
