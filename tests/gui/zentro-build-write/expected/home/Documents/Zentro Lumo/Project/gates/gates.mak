TITLE = gates
INC = include
SRC = src
OBJ = obj

CC = ccq3v0
ST = stq3v0
RA = raq3v0
LK = lkq3v0
OC = ocq3v0
LCNV = lcnvq3v0

OBJS = \
	$(OBJ)/main.rel	\
	$(OBJ)/common.rel	\
	$(OBJ)/timer.rel	\
	$(OBJ)/int.rel	\
	$(OBJ)/port.rel	\
	$(OBJ)/watchdogtimer.rel	\
	$(OBJ)/system.rel	\
	$(OBJ)/systeminit.rel	\
	$(OBJ)/panel.rel

GOAL : gates.hex

$(OBJ)/main.rel : $(SRC)/main.c
	$(CC) -fmain.pcc
$(OBJ)/common.rel : $(SRC)/common.c
	$(CC) -fcommon.pcc
$(OBJ)/timer.rel : $(SRC)/timer.c
	$(CC) -ftimer.pcc
$(OBJ)/int.rel : $(SRC)/int.c
	$(CC) -fint.pcc
$(OBJ)/port.rel : $(SRC)/port.c
	$(CC) -fport.pcc
$(OBJ)/watchdogtimer.rel : $(SRC)/watchdogtimer.c
	$(CC) -fwatchdogtimer.pcc
$(OBJ)/system.rel : $(SRC)/system.c
	$(CC) -fsystem.pcc
$(OBJ)/systeminit.rel : $(SRC)/systeminit.c
	$(CC) -fsysteminit.pcc
$(OBJ)/panel.rel : $(SRC)/panel.c
	$(CC) -fpanel.pcc
gates.lmf : $(OBJS)
	$(LK) -fgates.plk

gates.hex : gates.lmf
	$(OC) -fgates.poc
