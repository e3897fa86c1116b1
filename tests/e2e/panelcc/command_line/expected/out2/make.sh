PATH='@STAGE@/bin':"$PATH"
make -f 'a.mak' 'a.hex' >> '@W@/work/a.err' 2>&1
