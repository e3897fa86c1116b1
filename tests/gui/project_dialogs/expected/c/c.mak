#
# Project manager generated MAKEFILE
#
TITLE = c
DEVFILE = @STAGE@/dev/dq3v0a12.q3v
PROJDIR = @W@/c
TOOLDIR = @STAGE@/bin
WORKDIR = @W@/c
DEBUG = DEBUG

DEP_c_c = 

DEP____a_more_util_c = 

DEP____a_more_io_c = 

