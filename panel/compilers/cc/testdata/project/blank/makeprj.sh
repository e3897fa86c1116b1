PATH='/opt/q3v0/bin':"$PATH"
cd '@SCRATCH@/Panel Out/it'\''s here' || exit
rm -f obj/*.rel 'a%b.lmf' 'a%b.hex'
ccq3v0 -f'main.pcc' >> '@SCRATCH@/work/a%b.err' 2>&1 || exit
ccq3v0 -f'common.pcc' >> '@SCRATCH@/work/a%b.err' 2>&1 || exit
ccq3v0 -f'timer.pcc' >> '@SCRATCH@/work/a%b.err' 2>&1 || exit
ccq3v0 -f'int.pcc' >> '@SCRATCH@/work/a%b.err' 2>&1 || exit
ccq3v0 -f'port.pcc' >> '@SCRATCH@/work/a%b.err' 2>&1 || exit
ccq3v0 -f'watchdogtimer.pcc' >> '@SCRATCH@/work/a%b.err' 2>&1 || exit
ccq3v0 -f'system.pcc' >> '@SCRATCH@/work/a%b.err' 2>&1 || exit
ccq3v0 -f'systeminit.pcc' >> '@SCRATCH@/work/a%b.err' 2>&1 || exit
ccq3v0 -f'panel.pcc' >> '@SCRATCH@/work/a%b.err' 2>&1 || exit

lkq3v0 -f'a%b.plk' >> '@SCRATCH@/work/a%b.err' 2>&1 || exit

ocq3v0 -f'a%b.poc' >> '@SCRATCH@/work/a%b.err' 2>&1 || exit
