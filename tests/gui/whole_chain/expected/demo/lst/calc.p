


Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   1



Command:  -fcalc.pra
Para-file:-cq3v0z12
          -y"my dev/"
          -oobj/ -c____a
          -oobj/calc.rel
          obj/calc.asm
In-file:  obj/calc.asm
Obj-file: obj/calc.rel
Prn-file: calc.prn

      Assemble list

 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

    6     1                     $TOL_INF 2FH,380H,00,0FFFFH
    7     2                     $DGS FIL_NAM, .file,   U, 0FFFEH, 2FH, 67H, 1, 0
    8     3                     $DGS AUX_FIL, calc.s
    9     4                     $DGL 0,3
   10     5                                     NAME    CALC    ;       NAME    CALC
   11     6                     $DGL 0,4
   12     7                                     PUBLIC  _count_big      ;       PUBLIC  _count_big
   13     8                     $DGL 0,5
   14     9 ----                                DSEG    SADDR   ;       DSEG    SADDR
   15    10                     $DGL 0,6
   16    11 FE48                I:              DS      1       ;I:     DS      1
   17    12                     $DGL 0,7
   18    13 ----                                CSEG            ;       CSEG
   19    14                     $DGL 0,8
   20    15 0112                _count_big:             ;_count_big:
   21    16                     $DGL 0,9
   22    17 0112  B7                            PUSH    HL      ;       PUSH    HL
   23    18                     $DGL 0,10
   24    19 0113 R162E01                        MOVW    HL,#TABLE       ;       HL = #TABLE
   25    20                     $DGL 0,11
   26    21 0116  A100                          MOV     A,#0    ;       C = #0 (A)
   27    22 0118  72                            MOV     C,A
   28    23                     $DGL 0,12
   29    24 0119 R114800                        MOV     I,#0    ;       for (I = #0; I < #8; I++)
   30    25 011C                ?L1:
   31    26 011C RC84808                        CMP     I,#8
   32    27 011F  9D0B                          BNC     $?L2
   33    28                     $DGL 0,13
   34    29 0121  87                            MOV     A,[HL]  ;               A = [HL]
   35    30                     $DGL 0,14
   36    31 0122  4D80                          CMP     A,#80H  ;               if (A >= #80H)
   37    32 0124  8D01                          BC      $?L3
   38    33                     $DGL 0,15
   39    34 0126  42                            INC     C       ;                       C++
   40    35                     $DGL 0,16
   41    36 0127                ?L3:                            ;               endif
   42    37                     $DGL 0,17
   43    38 0127  86                            INCW    HL      ;               HL++
   44    39                     $DGL 0,18
   45    40 0128 R8148                          INC     I
   46    41 012A  FAF0                          BR      ?L1
   47    42 012C                ?L2:                            ;       next



Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   2



 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

   48    43                     $DGL 0,19
   49    44 012C  B6                            POP     HL      ;       POP     HL
   50    45                     $DGL 0,20
   51    46 012D  AF                            RET             ;       RET
   52    47                     $DGL 0,21
   53    48 012E  807FFF01      TABLE:          DB      080H, 7FH, 0FFH, 01H, 0C0H, 10H, 20H, 30H       ;TABLE: DB      080H, 7FH, 0
            0132  C0102030
                                FFH, 01H, 0C0H, 10H, 20H, 30H
   54    49                     $DGL 0,22
   55    50                                     END             ;       END

Segment informations:

ADRS  LEN      NAME

FE48  0001H    ?DSEGS
0112  0024H    ?CSEG

 Target chip : Q3V0Z12
 Device file : V1.00
Assembly complete,     0 error(s) and     0 warning(s) found. (    0)
