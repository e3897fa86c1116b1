


Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   1



Command:  main.asm -p
Para-file:
In-file:  main.asm
Obj-file: main.rel
Prn-file: main.prn

      Assemble list

 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

    1     1                     $PROCESSOR(q3v0a12)
    2     2                             NAME    MAIN
    3     3                             PUBLIC  START
    4     4                             EXTRN   SUB1
    5     5                     CNT     EQU     10H
    6     6 ----                        CSEG
    7     7 0080  1234          START:  MOV     A, #34H
    8     8 0082 R9A8B00                CALL    !SUB1
    9     9 0085 R9A8000                CALL    !START
   10    10 0088  14F5                  MOV     20H, A
   11    11 008A  AF                    RET
   12    12 0100                        ORG     100H
   13    13 0100  01020304              DB      1, 2, 3, 4, 5, 6
            0104  0506
   14    14 ----                        DSEG
   15    15 FD00                BUF:    DS      4
   16    16                             END

Segment informations:

ADRS  LEN      NAME

0080  000BH    ?CSEG
0100  0006H    ?A000100
FD00  0004H    ?DSEG

 Target chip : Q3V0A12
 Device file : V1.00
Assembly complete,     0 error(s) and     0 warning(s) found. (    0)



Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   1

          Symbol Table List

 VALUE  ATTR  RTYP NAME           VALUE  ATTR  RTYP NAME           VALUE  ATTR  RTYP NAME           VALUE  ATTR  RTYP NAME

        CSEG       ?CSEG                 CSEG       ?DSEG         FD00H   ADDR       BUF             10H   NUM        CNT
        MOD        MAIN            80H   ADDR  PUB  START         ----H         EXT  SUB1
