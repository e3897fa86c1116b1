PATH='@STAGE@/bin':"$PATH"
make -f 'net.mak' 'net.hex' >> '@W@/net.err' 2>&1
