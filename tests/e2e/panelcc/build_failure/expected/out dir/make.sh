PATH='@STAGE@/bin':"$PATH"
make -f 'bad.mak' 'bad.hex' >> '@W@/bad.err' 2>&1
