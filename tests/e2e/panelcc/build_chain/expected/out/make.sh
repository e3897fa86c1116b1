PATH='@STAGE@/bin':"$PATH"
make -f 'chain.mak' 'chain.hex' >> '@W@/chain.err' 2>&1
