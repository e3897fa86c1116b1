#
# Project manager generated MAKEFILE
#
TITLE = stop
DEVFILE = @STAGE@/dev/dq3v0a12.q3v
PROJDIR = @W@/stop
TOOLDIR = @STAGE@/bin
WORKDIR = @W@/stop
DEBUG = DEBUG

RA = $(TOOLDIR)/raq3v0

OBJS = wait.rel 

DEP_wait_c = 

GOAL : demo.lmf

BeforeBuild:		#ビルド前の処理(疑似ターゲット)
	/bin/sh -c ./forktool
wait.rel : wait.c $(DEP_wait_c)
	ccq3v0 -cq3v0a12 wait.c

demo.lmf : $(OBJS)
	lkq3v0 s0l.rel wait.rel  -bcl0.lib -s -odemo.lmf -pdemo.map -kp -kl

demo.hex : demo.lmf
	ocq3v0 demo.lmf -nu

