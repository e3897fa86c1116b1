


Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   1



Command:  sub.asm -ks -kx
Para-file:
In-file:  sub.asm
Obj-file: sub.rel
Prn-file: sub.prn

      Assemble list

 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

    3     1                             NAME    SUB
    4     2                             PUBLIC  SUM8, TABLE
    5     3                             EXTRN   COUNT
    6     4 ----                        CSEG
    7     5 009B  A100          SUM8:   MOV     A, #0
    8     6 009D RF020                  MOV     A, COUNT
    9     7 009F  70                    MOV     X, A
   10     8 00A0  A100                  MOV     A, #0
   11     9 00A2  0F            LOOP:   ADD     A, [HL]
   12    10 00A3  86                    INCW    HL
   13    11 00A4  50                    DEC     X
   14    12 00A5  BDFB                  BNZ     $LOOP
   15    13 00A7  AF                    RET
   16    14 ----                DATA    CSEG
   17    15 00A8  12F00580      TABLE:  DB      12H, 0F0H, 05H, 80H, 7FH, 21H, 0C3H, 09H
            00AC  7F21C309
   18    16 00B0 R9B00A800              DW      SUM8, TABLE
   19    17                             END

Segment informations:

ADRS  LEN      NAME

009B  000DH    ?CSEG
00A8  000CH    DATA



Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   2

          Cross-Reference List

NAME             VALUE  R ATTR  RTYP SEGNAME  XREFS

?CSEG                     CSEG
COUNT           ----H   E       EXT               3@     6
DATA                      CSEG
LOOP              A2H   R ADDR       ?CSEG        9#    12
SUB                       MOD
SUM8              9BH   R ADDR  PUB  ?CSEG        2@     5#    16
TABLE             A8H   R ADDR  PUB  DATA         2@    15#    16

 Target chip : Q3V0A12
 Device file : V1.00
Assembly complete,     0 error(s) and     0 warning(s) found. (    0)
