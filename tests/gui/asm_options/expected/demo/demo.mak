#
# Project manager generated MAKEFILE
#
TITLE = demo
DEVFILE = @STAGE@/dev/dq3v0a12.q3v
PROJDIR = @W@/demo
TOOLDIR = @STAGE@/bin
WORKDIR = @W@/demo
DEBUG = DEBUG

RA = $(TOOLDIR)/raq3v0

OBJS = main.rel \
	util.rel \
	table.rel

DEP_main_c = @W@/demo/cfg.h

DEP_util_c = 

DEP_table_asm = @W@/demo/inc/tabdefs.inc

GOAL : demo.lmf demo.hex

main.rel : main.c $(DEP_main_c)
	ccq3v0 -cq3v0a12 main.c

util.rel : util.c $(DEP_util_c)
	ccq3v0 -cq3v0a12 util.c

table.rel : table.asm $(DEP_table_asm)
	$(RA) -ftable.pra

demo.lmf : $(OBJS)
	lkq3v0 s0l.rel main.rel util.rel table.rel -bcl0.lib -s -odemo.lmf -pdemo.map -kp -kl

demo.hex : demo.lmf
	ocq3v0 demo.lmf -nu

