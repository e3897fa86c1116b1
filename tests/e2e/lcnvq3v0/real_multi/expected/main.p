


Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   1



Command:  main.asm -ks -kx
Para-file:
In-file:  main.asm
Obj-file: main.rel
Prn-file: main.prn

      Assemble list

 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

    3     1                             NAME    MAIN
    4     2                             PUBLIC  START, COUNT
    5     3                             EXTRN   SUM8, TABLE
    6     4                     STEP    MACRO   R
    7     5                M            INC     R
    8     6                M            NOP
    9     7                M            ENDM
   10     8 ----                VECT    CSEG    AT 0
   11     9 0000 R8000                  DW      START
   12    10 ----                        DSEG    SADDR
   13    11 FE20                COUNT:  DS      1
   14    12 FE21                RESULT: DS      2
   15    13 ----                        CSEG
   16    14 0080  EE1C00FE      START:  MOVW    SP, #0FE00H
   17    15 0084  A108                  MOV     A, #8
   18    16 0086 RF220                  MOV     COUNT, A
   19    17 0088 R16A800                MOVW    HL, #TABLE
   20    18 008B R9A9B00                CALL    !SUM8
   21    19 008E RF221                  MOV     RESULT, A
   22    20                             STEP    X
         21 0090  40       #1           INC     X
         22 0091  00       #1           NOP
   23    23 0092  FAEC                  BR      START
   24    24 0094  10203040              DB      10H, 20H, 30H, 40H, 50H, 60H, 70H
            0098  506070
   25    25 0100                        ORG     100H
   26    26 0100  010203                DB      1, 2, 3
   27    27                             END

Segment informations:

ADRS  LEN      NAME

0000  0002H    VECT
FE20  0003H    ?DSEGS
0080  001BH    ?CSEG
0100  0003H    ?A000100



Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   2

          Cross-Reference List

NAME             VALUE  R ATTR  RTYP SEGNAME  XREFS

?A000100                  CSEG
?CSEG                     CSEG
?DSEGS                    DSEG
COUNT           FE20H   R ADDR  PUB  ?DSEGS       2@    11#    16
MAIN                      MOD
RESULT          FE21H   R ADDR       ?DSEGS      12#    19
START             80H   R ADDR  PUB  ?CSEG        2@     9     14#    23
STEP                      MAC                     4#
SUM8            ----H   E       EXT               3@    18
TABLE           ----H   E       EXT               3@    17
VECT                      CSEG

 Target chip : Q3V0A12
 Device file : V1.00
Assembly complete,     0 error(s) and     0 warning(s) found. (    0)
