


Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   1



Command:  -fcalc.pra
Para-file:-cq3v0a12
          -ydev/
          -ocalc.rel
          calc.asm
In-file:  calc.asm
Obj-file: calc.rel
Prn-file: calc.prn

      Assemble list

 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

    2     1                             NAME    CALC
    3     2                             PUBLIC  ADDUP
    4     3 ----                        CSEG
    5     4 026C  A112          ADDUP:  MOV     A, #12H
    6     5 026E  0D34                  ADD     A, #34H
    7     6 0270  AF                    RET
    8     7                             END

Segment informations:

ADRS  LEN      NAME

026C  0005H    ?CSEG

 Target chip : Q3V0A12
 Device file : V1.00
Assembly complete,     0 error(s) and     0 warning(s) found. (    0)
