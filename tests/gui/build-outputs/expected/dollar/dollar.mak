#
# Project manager generated MAKEFILE
#
TITLE = dollar
DEVFILE = @STAGE@/dev/dq3v0a12.q3v
PROJDIR = @W@/dollar
TOOLDIR = @STAGE@/bin
WORKDIR = @W@/dollar
DEBUG = DEBUG

CC = $(TOOLDIR)/ccq3v0
RA = $(TOOLDIR)/raq3v0
LK = $(TOOLDIR)/lkq3v0
OC = $(TOOLDIR)/ocq3v0

OBJS = x$$(CC).rel \
	a$$(touch\ X).rel

DEP_x__CC__c = 

DEP_a__touch_X__c = 

GOAL : demo.lmf demo.hex

x$$(CC).rel : x$$(CC).c $(DEP_x__CC__c)
	$(CC) -fx$$(CC).pcc

a$$(touch\ X).rel : a$$(touch\ X).c $(DEP_a__touch_X__c)
	$(CC) -f"a$$(touch X).pcc"

demo.lmf : $(OBJS)
	$(LK) -fx$$(CC).plk

demo.hex : demo.lmf
	$(OC) -fdemo.poc

