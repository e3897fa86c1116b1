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

GOAL : demo.abs demo.hex

demo.abs : $(OBJS)
	lkq3v0 

demo.hex : demo.abs
	ocq3v0 demo.abs

