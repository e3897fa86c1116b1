


Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   1



Command:  -futil.pra
Para-file:-cq3v0z12
          -y"my dev/"
          -oobj/util.rel
          -c____a
          util.asm
In-file:  util.asm
Obj-file: obj/util.rel
Prn-file: util.prn

      Assemble list

 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

    3     1                     $INCLUDE(ports.inc)
    1     2                  I1 ; The value added to every sum.
    2     3                  I1 BIAS    EQU     5
    4     4                             NAME    UTIL
    5     5                             PUBLIC  _add_biased
    6     6 ----                        CSEG
    7     7 0100                _add_biased:
    8     8 0100  B7                    PUSH    HL
    9     9 0101  B1                    PUSH    AX
   10    10 0102  891C                  MOVW    AX, SP
   11    11 0104  D6                    MOVW    HL, AX
   12    12 0105  AE06                  MOV     A, [HL+6]
   13    13 0107  73                    MOV     B, A
   14    14 0108  B6                    POP     HL
   15    15 0109  A105                  MOV     A, #BIAS
   16    16 010B  0F            LOOP:   ADD     A, [HL]
   17    17 010C  86                    INCW    HL
   18    18 010D  8BFC                  DBNZ    B, $LOOP
   19    19 010F  72                    MOV     C, A
   20    20 0110  B6                    POP     HL
   21    21 0111  AF                    RET
   22    22                             END

Segment informations:

ADRS  LEN      NAME

0100  0012H    ?CSEG

 Target chip : Q3V0Z12
 Device file : V1.00
Assembly complete,     0 error(s) and     0 warning(s) found. (    0)
