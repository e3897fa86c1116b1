#
# Project manager generated MAKEFILE
#
TITLE = d
DEVFILE = @STAGE@/dev/dq3v0a12.q3v
PROJDIR = @W@/d
TOOLDIR = @STAGE@/bin
WORKDIR = @W@/d
DEBUG = DEBUG

DEP_d_c = 

GOAL : prog.lmf

