


Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   1



Command:  -fmore.pra
Para-file:-cq3v0a12
          -ydev/
          -omore.rel
          -plists/
          more.asm
In-file:  more.asm
Obj-file: more.rel
Prn-file: lists/more.prn

      Assemble list

 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

    3     1                             NAME    MORE
    4     2                             PUBLIC  TWICE
    5     3 ----                        CSEG
    6     4 0085  6101          TWICE:  ADD     A, A
    7     5 0087  AF                    RET
    8     6                             END

Segment informations:

ADRS  LEN      NAME

0085  0003H    ?CSEG

 Target chip : Q3V0A12
 Device file : V1.00
Assembly complete,     0 error(s) and     0 warning(s) found. (    0)
