#
# Project manager generated MAKEFILE
#
TITLE = demo
DEVFILE = @STAGE@/dev/dq3v0a12.q3v
PROJDIR = @W@/demo
TOOLDIR = @STAGE@/bin
WORKDIR = @W@/demo
DEBUG = DEBUG

CC = $(TOOLDIR)/ccq3v0
RA = $(TOOLDIR)/raq3v0
LK = $(TOOLDIR)/lkq3v0

OBJS = main.rel

DEP_main_c = 

GOAL : demo.lmf demo.hex

main.rel : main.c $(DEP_main_c)
	$(CC) -fmain.pcc

demo.lmf : $(OBJS)
	$(LK) -fmain.plk

demo.hex : demo.lmf
	ocq3v0 demo.lmf -nu -kZ

