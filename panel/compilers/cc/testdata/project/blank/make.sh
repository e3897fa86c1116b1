PATH='/opt/q3v0/bin':"$PATH"
make -f 'a%b.mak' 'a%b.hex' >> '@SCRATCH@/work/a%b.err' 2>&1
