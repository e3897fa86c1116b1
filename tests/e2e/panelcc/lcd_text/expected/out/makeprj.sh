PATH='@STAGE@/bin':"$PATH"
cd '@W@/out' || exit
rm -f obj/*.rel 'lcd.lmf' 'lcd.hex'
ccq3v0 -f'main.pcc' >> '@W@/lcd.err' 2>&1 || exit
ccq3v0 -f'common.pcc' >> '@W@/lcd.err' 2>&1 || exit
ccq3v0 -f'timer.pcc' >> '@W@/lcd.err' 2>&1 || exit
ccq3v0 -f'int.pcc' >> '@W@/lcd.err' 2>&1 || exit
ccq3v0 -f'port.pcc' >> '@W@/lcd.err' 2>&1 || exit
ccq3v0 -f'watchdogtimer.pcc' >> '@W@/lcd.err' 2>&1 || exit
ccq3v0 -f'system.pcc' >> '@W@/lcd.err' 2>&1 || exit
ccq3v0 -f'systeminit.pcc' >> '@W@/lcd.err' 2>&1 || exit
ccq3v0 -f'panel.pcc' >> '@W@/lcd.err' 2>&1 || exit

lkq3v0 -f'lcd.plk' >> '@W@/lcd.err' 2>&1 || exit

ocq3v0 -f'lcd.poc' >> '@W@/lcd.err' 2>&1 || exit
