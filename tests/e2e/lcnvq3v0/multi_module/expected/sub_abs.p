


Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   1



Command:  sub.asm -p
Para-file:
In-file:  sub.asm
Obj-file: sub.rel
Prn-file: sub.prn

      Assemble list

 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

    1     1                     $PROCESSOR(q3v0a12)
    2     2                             NAME    SUB
    3     3                             PUBLIC  SUB1
    4     4                             EXTRN   START
    5     5 ----                SCODE   CSEG
    6     6 008B  00            SUB1:   NOP
    7     7 008C R9B8000                BR      !START
    8     8 008F  AF                    RET
    9     9 ----                        DSEG
   10    10 FD04                TBL:    DS      2
   11    11                             END

Segment informations:

ADRS  LEN      NAME

008B  0005H    SCODE
FD04  0002H    ?DSEG

 Target chip : Q3V0A12
 Device file : V1.00
Assembly complete,     0 error(s) and     0 warning(s) found. (    0)



Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   1

          Cross-Reference List

NAME      VALUE  R ATTR  RTYP SEGNAME  XREFS

?DSEG              DSEG
SCODE              CSEG                     5#
START    ----H   E       EXT                4@      7
SUB                MOD                      2#
SUB1       8BH   R ADDR  PUB  SCODE         3@      6#
TBL      FD04H   R ADDR       ?DSEG        10#
