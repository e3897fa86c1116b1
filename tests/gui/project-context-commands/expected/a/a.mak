#
# Project manager generated MAKEFILE
#
TITLE = a
DEVFILE = @STAGE@/dev/dq3v0a12.q3v
PROJDIR = @W@/a
TOOLDIR = @PREFIX@/bin
WORKDIR = @W@/a
DEBUG = DEBUG

DEP_a_c = @W@/a/a.h

