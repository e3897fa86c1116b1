#
# Project manager generated MAKEFILE
#
TITLE = 新しいﾌﾟﾛｼﾞｪｸﾄ
DEVFILE = @STAGE@/dev/dq3v0a12.q3v
PROJDIR = @W@/n
TOOLDIR = @STAGE@/bin
WORKDIR = @W@/n
DEBUG = DEBUG

DEP____src_n_c = 

GOAL : prog.hex

