#
# Project manager generated MAKEFILE
#
TITLE = Demo
DEVFILE = @DIR@/dev/d1.dvf
PROJDIR = @DIR@/p my
TOOLDIR = @DIR@/bin
WORKDIR = @DIR@/p my
DEBUG = DEBUG

CC = ccq3v0

OBJS = src_main.rel

DEP_src_main_c_2 = @DIR@/p\ my/inc/cfg.h

GOAL : demo.abs

src_main.rel : "@DIR@/p my/src_main.c" $(DEP_src_main_c_2)
	$(CC) "@DIR@/p my/src_main.c"

