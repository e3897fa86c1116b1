PATH='/opt/q3v0/bin':"$PATH"
make -f 'webpanel.mak' 'webpanel.hex' >> '@SCRATCH@/work/webpanel.err' 2>&1
