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
AFLAGS = -g


OBJS = main.rel \
	src_main.rel \
	table.rel

DEP_src_main_c = @DIR@/p\ my/inc/cfg.h \
	@DIR@/p\ my/base.h \
	@DIR@/p\ my/inc/my\ defs.h

DEP_src_main_c_2 = 

DEP_lib_dir_main_c = @DIR@/p\ my/inc/cfg.h \
	@DIR@/p\ my/base.h \
	@DIR@/p\ my/inc/my\ defs.h

DEP_table_asm = 

GOAL : demo.abs demo.hex

BeforeBuild:		#ビルド前の処理(疑似ターゲット)
	/bin/sh -c echo $$HOME > before.txt
main.rel : "@DIR@/p my/src/main.c" $(DEP_src_main_c)
	$(CC) "@DIR@/p my/src/main.c"

src_main.rel : "@DIR@/p my/src_main.c" $(DEP_src_main_c_2)
	$(CC) "@DIR@/p my/src_main.c"

main.rel : "@DIR@/p my/lib dir/main.c" $(DEP_lib_dir_main_c)
	$(CC) "@DIR@/p my/lib dir/main.c"

table.rel : "@DIR@/p my/table.asm" $(DEP_table_asm)
	raq3v0 $(AFLAGS) "@DIR@/p my/table.asm"

demo.abs : $(OBJS)
	lkq3v0 main.rel src_main.rel table.rel

demo.hex : demo.abs
	ocq3v0 demo.abs

AfterBuild:		#ビルド後の処理(疑似ターゲット)
	/bin/sh -c echo done
