PATH='@STAGE@/bin':"$PATH"
make -f 'gates.mak' 'gates.hex' >> '@W@/home/.local/state/q3v0/zentro/Work/gates.err' 2>&1
