PATH='@STAGE@/bin':"$PATH"
make -f 'unw.mak' 'unw.hex' >> '@W@/unw.err' 2>&1
