


Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   1



Command:  -fmain.pra
Para-file:-cq3v0z12
          -y"@W@/demo/my dev/"
          -c____a
          -oobj/
          -c____a
          obj/main.asm
In-file:  obj/main.asm
Obj-file: obj/main.rel
Prn-file: main.prn

      Assemble list

 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

   17     1                     $TOL_INF        03FH, 0100H, 00H, 020H, 00H
   18     2                     
   19     3                     $DGS    FIL_NAM, .file,         014H,   0FFFEH, 03FH,   067H,   01H,    00H
   20     4                     $DGS    AUX_FIL, main.c
   21     5                     $DGS    MOD_NAM, main,          00H,    0FFFEH, 00H,    077H,   00H,    00H
   22     6                     $DGS    SEC_NAM, @@BITS,        U,      U,      00H,    078H,   00H,    00H
   23     7                     $DGS    SEC_NAM, @@CNST,        U,      U,      00H,    078H,   00H,    00H
   24     8                     $DGS    SEC_NAM, @@R_INIT,      U,      U,      00H,    078H,   00H,    00H
   25     9                     $DGS    SEC_NAM, @@INIT,        U,      U,      00H,    078H,   00H,    00H
   26    10                     $DGS    SEC_NAM, @@DATA,        U,      U,      00H,    078H,   00H,    00H
   27    11                     $DGS    SEC_NAM, @@R_INIS,      U,      U,      00H,    078H,   00H,    00H
   28    12                     $DGS    SEC_NAM, @@INIS,        U,      U,      00H,    078H,   00H,    00H
   29    13                     $DGS    SEC_NAM, @@DATS,        U,      U,      00H,    078H,   00H,    00H
   30    14                     $DGS    SEC_NAM, @@CALT,        U,      U,      00H,    078H,   00H,    00H
   31    15                     $DGS    SEC_NAM, @@CODE,        U,      U,      00H,    078H,   00H,    00H
   32    16                     $DGS    SEC_NAM, @@CALF,        U,      U,      00H,    078H,   00H,    00H
   33    17                     $DGS    GLV_SYM, _main,         U,      U,      08001H, 020H,   01H,    02H
   34    18                     $DGS    AUX_FUN, 00H,           U,      U,      014H,   00H
   35    19                     $DGS    BEG_FUN, ??bf_main,     U,      U,      00H,    065H,   01H,    00H
   36    20                     $DGS    AUX_BEG, 07H,           00H,    014H
   37    21                     $DGS    END_FUN, ??ef_main,     U,      U,      00H,    065H,   01H,    00H
   38    22                     $DGS    AUX_END, 05H
   39    23                     $DGS    GLV_SYM, _table,        U,      U,      0500CH, 020H,   01H,    03H
   40    24                     $DGS    AUX_STR, 00H,           00H,    08H,    08H,    00H,    00H,    00H
   41    25                     $DGS    GLV_SYM, _results,      U,      U,      0CH,    020H,   01H,    03H
   42    26                     $DGS    AUX_STR, 00H,           00H,    03H,    03H,    00H,    00H,    00H
   43    27                     $DGS    GLV_SYM, _add_biased,   U,      U,      0800CH, 02H,    00H,    02H
   44    28                     $DGS    GLV_SYM, _count_big,    U,      U,      0800CH, 02H,    00H,    02H
   45    29                     
   46    30                             EXTRN   _add_biased
   47    31                             EXTRN   _count_big
   48    32                             PUBLIC  _table
   49    33                             PUBLIC  _results
   50    34                             PUBLIC  _main
   51    35                     
   52    36 ----                @@BITS  BSEG
   53    37                     
   54    38 ----                @@CNST  CSEG    UNITP
   55    39 0080  01            _table: DB      01H     ; 1
   56    40 0081  02                    DB      02H     ; 2
   57    41 0082  03                    DB      03H     ; 3



Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   2



 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

   58    42 0083  04                    DB      04H     ; 4
   59    43 0084  05                    DB      05H     ; 5
   60    44 0085  06                    DB      06H     ; 6
   61    45 0086  07                    DB      07H     ; 7
   62    46 0087  08                    DB      08H     ; 8
   63    47                     
   64    48 ----                @@R_INIT        CSEG    UNITP
   65    49                     
   66    50 ----                @@INIT  DSEG    UNITP
   67    51                     
   68    52 ----                @@DATA  DSEG    UNITP
   69    53 FD02                _results:       DS      (3)
   70    54 FD05                        DS      (1)
   71    55                     
   72    56 ----                @@R_INIS        CSEG    UNITP
   73    57                     
   74    58 ----                @@INIS  DSEG    SADDRP
   75    59                     
   76    60 ----                @@DATS  DSEG    SADDRP
   77    61                     
   78    62 ----                @@CALT  CSEG    CALLT0
   79    63                     
   80    64 ----                @@CODE  CSEG
   81    65                     
   82    66 ----                @@CALF  CSEG    FIXED
   83    67                     
   84    68                     ; line     1 : #include "cfg.h"
   85    69                     ; line     2 : unsigned char add_biased(const unsigned char *p, unsigned char 
   86    70                     ;              n);
   87    71                     ; line     3 : unsigned char count_big(void);
   88    72                     ; line     4 : const unsigned char table[8] = {1, 2, 3, 4, 5, 6, 7, 8};
   89    73                     ; line     5 : unsigned char results[3];
   90    74                     ; line     6 : void main(void)
   91    75                     ; line     7 : {
   92    76                     
   93    77 ----                @@CODE  CSEG
   94    78 00DE                _main:
   95    79                     $DGL    1,14
   96    80 00DE                ??bf_main:
   97    81                     ; line     8 :     results[0] = add_biased(table, 8);
   98    82                     $DGL    0,2
   99    83 00DE  100800                movw    ax,#08H ; 8                                     ;[INF] 3, 6
  100    84 00E1  B1                    push    ax                                              ;[INF] 1, 4
  101    85 00E2 R108000                movw    ax,#_table                                      ;[INF] 3, 6
  102    86 00E5 R9A0001                call    !_add_biased                                    ;[INF] 3, 7
  103    87 00E8  B0                    pop     ax                                              ;[INF] 1, 4
  104    88 00E9  62                    mov     a,c                                             ;[INF] 1, 2
  105    89 00EA R9E02FD                mov     !_results,a                                     ;[INF] 3, 8
  106    90                     ; line     9 :     results[1] = count_big();
  107    91                     $DGL    0,3
  108    92 00ED R9A1201                call    !_count_big                                     ;[INF] 3, 7
  109    93 00F0  62                    mov     a,c                                             ;[INF] 1, 2
  110    94 00F1 R9E03FD                mov     !_results+1,a                                   ;[INF] 3, 8
  111    95                     ; line    10 :     results[2] = results[0] * SCALE;



Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   3



 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

  112    96                     $DGL    0,4
  113    97 00F4  A003                  mov     x,#03H  ; 3                                     ;[INF] 2, 4
  114    98 00F6 R8E02FD                mov     a,!_results                                     ;[INF] 3, 8
  115    99 00F9  3188                  mulu    x                                               ;[INF] 2,16
  116   100 00FB  60                    mov     a,x                                             ;[INF] 1, 2
  117   101 00FC R9E04FD                mov     !_results+2,a                                   ;[INF] 3, 8
  118   102                     ; line    11 : }
  119   103                     $DGL    0,5
  120   104 00FF                ??ef_main:
  121   105 00FF  AF                    ret                                                     ;[INF] 1, 6
  122   106 0100                ??ee_main:
  123   107                             END

Segment informations:

ADRS  LEN      NAME

FE20  0000H.0  @@BITS
0080  0008H    @@CNST
0080  0000H    @@R_INIT
FD00  0000H    @@INIT
FD02  0004H    @@DATA
0080  0000H    @@R_INIS
FE20  0000H    @@INIS
FE20  0000H    @@DATS
0040  0000H    @@CALT
00DE  0022H    @@CODE
0800  0000H    @@CALF

 Target chip : Q3V0Z12
 Device file : V1.00
Assembly complete,     0 error(s) and     0 warning(s) found. (    0)
