PATH='/opt/q3v0/bin':"$PATH"
make -f 'chain.mak' 'chain.hex' >> '@SCRATCH@/work/chain.err' 2>&1
