


Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   1



Command:  -ftable.pra
Para-file:-cq3v0a12
          -y../@STAGE_FROM_W@/dev/
          -otable.rel
          table.asm
In-file:  table.asm
Obj-file: table.rel
Prn-file: table.prn

      Assemble list

 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

    2     1                             NAME    TABLE
    3     2                             PUBLIC  _TABLE
    4     3 ----                        CSEG
    5     4 0118  02030507      _TABLE: DB      2, 3, 5, 7
    6     5                             END

Segment informations:

ADRS  LEN      NAME

0118  0004H    ?CSEG

 Target chip : Q3V0A12
 Device file : V1.00
Assembly complete,     0 error(s) and     0 warning(s) found. (    0)
