#
# Project manager generated MAKEFILE
#
TITLE = demo
DEVFILE = @W@/demo/my dev/dq3v0z12.q3v
PROJDIR = @W@/demo
TOOLDIR = @STAGE@/bin
WORKDIR = @W@/demo
DEBUG = DEBUG

RA = $(TOOLDIR)/raq3v0
CC = $(TOOLDIR)/ccq3v0
ST = $(TOOLDIR)/stq3v0
LK = $(TOOLDIR)/lkq3v0
LB = $(TOOLDIR)/lbq3v0e
LCNV = $(TOOLDIR)/lcnvq3v0
OC = $(TOOLDIR)/ocq3v0

OBJS = obj/main.rel \
	obj/util.rel \
	obj/calc.rel

DEP_main_c = @W@/demo/cfg.h

DEP_util_asm = @W@/demo/ports.inc

DEP_calc_s = 

GOAL : out/demo.lmf lib/demo.lib lst/main.p lst/util.p lst/calc.p out/demo.hex

obj/main.asm : main.c $(DEP_main_c)
	$(CC) -fmain.pcc

obj/main.rel : obj/main.asm $(DEP_main_c)
	$(RA) -fmain.pra

obj/util.rel : util.asm $(DEP_util_asm)
	$(RA) -futil.pra

obj/calc.rel : calc.s $(DEP_calc_s)
	$(ST) -fcalc.pst
	$(RA) -fcalc.pra

out/demo.lmf : $(OBJS)
	$(LK) -fmain.plk

lib/demo.lib : $(OBJS)
	$(LB) main.sub -y"@W@/demo/my dev/"

lst/main.p : main.prn $(OBJS) out/demo.lmf
	$(LCNV) -robj/main.rel -lout/demo.lmf -olst/ main.prn

lst/util.p : util.prn $(OBJS) out/demo.lmf
	$(LCNV) -robj/util.rel -lout/demo.lmf -olst/ util.prn

lst/calc.p : calc.prn $(OBJS) out/demo.lmf
	$(LCNV) -robj/calc.rel -lout/demo.lmf -olst/ calc.prn



out/demo.hex : out/demo.lmf
	$(OC) -fdemo.poc

