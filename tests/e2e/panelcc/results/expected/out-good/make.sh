PATH='@STAGE@/bin':"$PATH"
make -f 'good.mak' 'good.hex' >> '@W@/work/good.err' 2>&1
