#
# Project manager generated MAKEFILE
#
TITLE = demo
DEVFILE = @PREFIX@/dev/dq3v0a12.q3v
PROJDIR = @W@/demo
TOOLDIR = @PREFIX@/bin
WORKDIR = @W@/demo
DEBUG = DEBUG

RA = $(TOOLDIR)/raq3v0
CC = $(TOOLDIR)/ccq3v0
ST = $(TOOLDIR)/stq3v0
LK = $(TOOLDIR)/lkq3v0
LB = $(TOOLDIR)/lbq3v0e
LCNV = $(TOOLDIR)/lcnvq3v0
OC = $(TOOLDIR)/ocq3v0

OBJS = main.rel

DEP_main_c = 

GOAL : main.lmf main.hex

main.rel : main.c $(DEP_main_c)
	$(CC) -fmain.pcc

main.lmf : $(OBJS)
	$(LK) -fmain.plk



main.hex : main.lmf
	$(OC) -fmain.poc

