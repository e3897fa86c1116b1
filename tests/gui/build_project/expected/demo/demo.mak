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

OBJS = main.rel \
	util.rel \
	table.rel

DEP_main_c = @W@/demo/cfg.h

DEP_util_c = 

DEP_table_asm = 

GOAL : demo.lmf demo.hex

main.rel : main.c $(DEP_main_c)
	$(CC) -fmain.pcc

util.rel : util.c $(DEP_util_c)
	$(CC) -futil.pcc

table.rel : table.asm $(DEP_table_asm)
	$(RA) -ftable.pra

demo.lmf : $(OBJS)
	$(LK) -fmain.plk

demo.hex : demo.lmf
	ocq3v0 demo.lmf -nu

