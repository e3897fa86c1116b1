PATH='@STAGE@/bin':"$PATH"
make -f 'lcd.mak' 'lcd.hex' >> '@W@/lcd.err' 2>&1
