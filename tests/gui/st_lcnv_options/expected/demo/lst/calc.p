


Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   1



Command:  -fcalc.pra
Para-file:-cq3v0a12
          -y../@STAGE_FROM_W@/dev/
          -c____a
          -ocalc.rel
          calc.asm
In-file:  calc.asm
Obj-file: calc.rel
Prn-file: calc.prn

      Assemble list

 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

    5     1                     $TOL_INF 2FH,380H,00,0FFFFH
    6     2                     $DGS FIL_NAM, .file,   U, 0FFFEH, 2FH, 67H, 1, 0
    7     3                     $DGS AUX_FIL, calc.s
    8     4                     $DGL 0,3
    9     5                                     NAME    CALC            ;       NAME    CALC
   10     6                     $DGL 0,4
   11     7                                     PUBLIC  _scale          ;       PUBLIC  _scale
   12     8                     $DGL 0,5
   13     9                                     EXTRN   _result, _scaled        ;       EXTRN   _result, _scaled
   14    10                     $DGL 0,6
   15    11 ----                                CSEG                    ;       CSEG
   16    12                     $DGL 0,7
   17    13 011C                _scale:                 ;_scale:
   18    14                     $DGL 0,8
   19    15 011C R8E02FD                        MOV     A,!_result      ;       A = !_result
   20    16                     $DGL 0,9
   21    17 011F  70                            MOV     X,A             ;       X = A
   22    18                     $DGL 0,10
   23    19 0120  A100                          MOV     A,#0            ;       A = #0
   24    20                     $DGL 0,11
   25    21 0122  A303                          MOV     B,#3            ;       B = #3
   26    22                     $DGL 0,12
   27    23 0124                ?L1:                                    ;       repeat
   28    24                     $DGL 0,13
   29    25 0124  6108                          ADD     A,X             ;               A += X
   30    26                     $DGL 0,14
   31    27 0126  53                            DEC     B               ;               B--
   32    28                     $DGL 0,15
   33    29 0127  BDFB                          BNZ     $?L1            ;       until (Z)
   34    30                     $DGL 0,16
   35    31 0129 R9E03FD                        MOV     !_scaled,A      ;       !_scaled = A
   36    32                     $DGL 0,17
   37    33 012C  AF                            RET                     ;       RET
   38    34                     $DGL 0,18
   39    35                                     END                     ;       END

Segment informations:

ADRS  LEN      NAME

011C  0011H    ?CSEG

 Target chip : Q3V0A12
 Device file : V1.00
Assembly complete,     0 error(s) and     0 warning(s) found. (    0)
