#
# Project manager generated MAKEFILE
#
TITLE = stop
DEVFILE = @STAGE@/dev/dq3v0a12.q3v
PROJDIR = @W@/stop
TOOLDIR = @STAGE@/bin
WORKDIR = @W@/stop
DEBUG = DEBUG

CC = $(TOOLDIR)/ccq3v0
RA = $(TOOLDIR)/raq3v0
LK = $(TOOLDIR)/lkq3v0

OBJS = wait.rel

DEP_wait_c = 

GOAL : wait.lmf demo.hex

BeforeBuild:		#ビルド前の処理(疑似ターゲット)
	/bin/sh -c ./forktool
wait.rel : wait.c $(DEP_wait_c)
	$(CC) -fwait.pcc

wait.lmf : $(OBJS)
	$(LK) -fwait.plk

demo.hex : demo.lmf
	ocq3v0 demo.lmf -nu

