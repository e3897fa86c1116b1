


Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   1



Command:  -fmain.pra
Para-file:-cq3v0a12
          -y@W@/dev/
          -c____a
          main.asm
In-file:  main.asm
Obj-file: main.rel
Prn-file: main.prn

      Assemble list

 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

   16     1                     $TOL_INF        03FH, 0100H, 00H, 020H, 00H
   17     2                     
   18     3                     $DGS    FIL_NAM, .file,         016H,   0FFFEH, 03FH,   067H,   01H,    00H
   19     4                     $DGS    AUX_FIL, main.c
   20     5                     $DGS    MOD_NAM, main,          00H,    0FFFEH, 00H,    077H,   00H,    00H
   21     6                     $DGS    SEC_NAM, @@BITS,        U,      U,      00H,    078H,   00H,    00H
   22     7                     $DGS    SEC_NAM, @@CNST,        U,      U,      00H,    078H,   00H,    00H
   23     8                     $DGS    SEC_NAM, @@R_INIT,      U,      U,      00H,    078H,   00H,    00H
   24     9                     $DGS    SEC_NAM, @@INIT,        U,      U,      00H,    078H,   00H,    00H
   25    10                     $DGS    SEC_NAM, @@DATA,        U,      U,      00H,    078H,   00H,    00H
   26    11                     $DGS    SEC_NAM, @@R_INIS,      U,      U,      00H,    078H,   00H,    00H
   27    12                     $DGS    SEC_NAM, @@INIS,        U,      U,      00H,    078H,   00H,    00H
   28    13                     $DGS    SEC_NAM, @@DATS,        U,      U,      00H,    078H,   00H,    00H
   29    14                     $DGS    SEC_NAM, @@CALT,        U,      U,      00H,    078H,   00H,    00H
   30    15                     $DGS    SEC_NAM, @@CODE,        U,      U,      00H,    078H,   00H,    00H
   31    16                     $DGS    SEC_NAM, @@CALF,        U,      U,      00H,    078H,   00H,    00H
   32    17                     $DGS    GLV_SYM, _main,         U,      U,      08001H, 020H,   01H,    02H
   33    18                     $DGS    AUX_FUN, 00H,           U,      U,      016H,   00H
   34    19                     $DGS    BEG_FUN, ??bf_main,     U,      U,      00H,    065H,   01H,    00H
   35    20                     $DGS    AUX_BEG, 08H,           06H,    016H
   36    21                     $DGS    AUT_VAR, _i,            0FFFEH, 0FFFFH, 0EH,    01H,    00H,    00H
   37    22                     $DGS    AUT_VAR, _s,            0FFFAH, 0FFFFH, 0FH,    01H,    00H,    00H
   38    23                     $DGS    END_FUN, ??ef_main,     U,      U,      00H,    065H,   01H,    00H
   39    24                     $DGS    AUX_END, 09H
   40    25                     $DGS    GLV_SYM, _squares,      U,      U,      0FH,    020H,   00H,    00H
   41    26                     $DGS    GLV_SYM, _quotient,     U,      U,      0EH,    020H,   00H,    00H
   42    27                     $DGS    GLV_SYM, _rest,         U,      U,      0CH,    020H,   00H,    00H
   43    28                     $DGS    GLV_SYM, _@RTARG0,      U,      U,      00H,    02H,    00H,    00H
   44    29                     $DGS    GLV_SYM, _@RTARG2,      U,      U,      00H,    02H,    00H,    00H
   45    30                     $DGS    GLV_SYM, _@RTARG4,      U,      U,      00H,    02H,    00H,    00H
   46    31                     $DGS    GLV_SYM, _@RTARG6,      U,      U,      00H,    02H,    00H,    00H
   47    32                     $DGS    GLV_SYM, @@lumul,       U,      U,      00H,    02H,    00H,    00H
   48    33                     $DGS    GLV_SYM, @@luadd,       U,      U,      00H,    02H,    00H,    00H
   49    34                     $DGS    GLV_SYM, @@ludiv,       U,      U,      00H,    02H,    00H,    00H
   50    35                     $DGS    GLV_SYM, @@lurem,       U,      U,      00H,    02H,    00H,    00H
   51    36                     
   52    37                             EXTRN   _@RTARG0
   53    38                             EXTRN   _@RTARG2
   54    39                             EXTRN   _@RTARG4
   55    40                             EXTRN   _@RTARG6
   56    41                             EXTRN   @@lumul
   57    42                             EXTRN   @@luadd
   58    43                             EXTRN   @@ludiv



Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   2



 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

   59    44                             EXTRN   @@lurem
   60    45                             PUBLIC  _squares
   61    46                             PUBLIC  _quotient
   62    47                             PUBLIC  _rest
   63    48                             PUBLIC  _main
   64    49                     
   65    50 ----                @@BITS  BSEG
   66    51                     
   67    52 ----                @@CNST  CSEG    UNITP
   68    53                     
   69    54 ----                @@R_INIT        CSEG    UNITP
   70    55                     
   71    56 ----                @@INIT  DSEG    UNITP
   72    57                     
   73    58 ----                @@DATA  DSEG    UNITP
   74    59 FD02                _squares:       DS      (4)
   75    60 FD06                _quotient:      DS      (2)
   76    61 FD08                _rest:  DS      (1)
   77    62 FD09                        DS      (1)
   78    63                     
   79    64 ----                @@R_INIS        CSEG    UNITP
   80    65                     
   81    66 ----                @@INIS  DSEG    SADDRP
   82    67                     
   83    68 ----                @@DATS  DSEG    SADDRP
   84    69                     
   85    70 ----                @@CALT  CSEG    CALLT0
   86    71                     
   87    72 ----                @@CODE  CSEG
   88    73                     
   89    74 ----                @@CALF  CSEG    FIXED
   90    75                     
   91    76                     ; line     3
   92    77                     ; line     4
   93    78                     ; line     5
   94    79                     ; line     8
   95    80                     
   96    81 ----                @@CODE  CSEG
   97    82 01A7                _main:
   98    83                     $DGL    1,14
   99    84 01A7  B7                    push    hl                                              ;[INF] 1, 4
  100    85 01A8  B1                    push    ax                                              ;[INF] 1, 4
  101    86 01A9  B1                    push    ax                                              ;[INF] 1, 4
  102    87 01AA  B1                    push    ax                                              ;[INF] 1, 4
  103    88 01AB  891C                  movw    ax,sp                                           ;[INF] 2, 8
  104    89 01AD  D6                    movw    hl,ax                                           ;[INF] 1, 4
  105    90 01AE                ??bf_main:
  106    91                     ; line    10
  107    92                     $DGL    0,3
  108    93 01AE  A100                  mov     a,#00H  ; 0                                     ;[INF] 2, 4
  109    94 01B0  97                    mov     [hl],a  ; s                                     ;[INF] 1, 4
  110    95 01B1  BE01                  mov     [hl+1],a        ; s                             ;[INF] 2, 8
  111    96 01B3  BE02                  mov     [hl+2],a        ; s                             ;[INF] 2, 8
  112    97 01B5  BE03                  mov     [hl+3],a        ; s                             ;[INF] 2, 8



Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   3



 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

  113    98                     ; line    11
  114    99                     $DGL    0,4
  115   100 01B7  A001                  mov     x,#01H  ; 1                                     ;[INF] 2, 4
  116   101 01B9  BE05                  mov     [hl+5],a        ; i                             ;[INF] 2, 8
  117   102 01BB  30                    xch     a,x                                             ;[INF] 1, 2
  118   103 01BC  BE04                  mov     [hl+4],a        ; i                             ;[INF] 2, 8
  119   104 01BE                ?L0005:
  120   105 01BE  AE04                  mov     a,[hl+4]        ; i                             ;[INF] 2, 8
  121   106 01C0  30                    xch     a,x                                             ;[INF] 1, 2
  122   107 01C1  AE05                  mov     a,[hl+5]        ; i                             ;[INF] 2, 8
  123   108 01C3  EA2C01                cmpw    ax,#012CH       ; 300                           ;[INF] 3, 6
  124   109 01C6  8D02                  bc      $$+4                                            ;[INF] 2, 6
  125   110 01C8  BD56                  bnz     $?L0003                                         ;[INF] 2, 6
  126   111                     ; line    12
  127   112                     $DGL    0,5
  128   113 01CA R9920                  movw    _@RTARG0,ax                                     ;[INF] 2, 6
  129   114 01CC REE220000              movw    _@RTARG2,#00H   ; 0                             ;[INF] 4, 8
  130   115 01D0  AE04                  mov     a,[hl+4]        ; i                             ;[INF] 2, 8
  131   116 01D2  30                    xch     a,x                                             ;[INF] 1, 2
  132   117 01D3  AE05                  mov     a,[hl+5]        ; i                             ;[INF] 2, 8
  133   118 01D5  B1                    push    ax                                              ;[INF] 1, 4
  134   119 01D6 R8920                  movw    ax,_@RTARG0                                     ;[INF] 2, 6
  135   120 01D8 R9924                  movw    _@RTARG4,ax                                     ;[INF] 2, 6
  136   121 01DA  B0                    pop     ax                                              ;[INF] 1, 4
  137   122 01DB  B1                    push    ax                                              ;[INF] 1, 4
  138   123 01DC R8922                  movw    ax,_@RTARG2                                     ;[INF] 2, 6
  139   124 01DE R9926                  movw    _@RTARG6,ax                                     ;[INF] 2, 6
  140   125 01E0  B0                    pop     ax                                              ;[INF] 1, 4
  141   126 01E1 R9920                  movw    _@RTARG0,ax                                     ;[INF] 2, 6
  142   127 01E3 REE220000              movw    _@RTARG2,#00H   ; 0                             ;[INF] 4, 8
  143   128 01E7 R8926                  movw    ax,_@RTARG6                                     ;[INF] 2, 6
  144   129 01E9 R9AFA00                call    !@@lumul                                        ;[INF] 3, 7
  145   130 01EC R8920                  movw    ax,_@RTARG0                                     ;[INF] 2, 6
  146   131 01EE R9924                  movw    _@RTARG4,ax                                     ;[INF] 2, 6
  147   132 01F0 R8922                  movw    ax,_@RTARG2                                     ;[INF] 2, 6
  148   133 01F2 R9926                  movw    _@RTARG6,ax                                     ;[INF] 2, 6
  149   134 01F4  87                    mov     a,[hl]  ; s                                     ;[INF] 1, 4
  150   135 01F5  30                    xch     a,x                                             ;[INF] 1, 2
  151   136 01F6  AE01                  mov     a,[hl+1]        ; s                             ;[INF] 2, 8
  152   137 01F8 R9920                  movw    _@RTARG0,ax                                     ;[INF] 2, 6
  153   138 01FA  AE02                  mov     a,[hl+2]        ; s                             ;[INF] 2, 8
  154   139 01FC  30                    xch     a,x                                             ;[INF] 1, 2
  155   140 01FD  AE03                  mov     a,[hl+3]        ; s                             ;[INF] 2, 8
  156   141 01FF R9922                  movw    _@RTARG2,ax                                     ;[INF] 2, 6
  157   142 0201 R8926                  movw    ax,_@RTARG6                                     ;[INF] 2, 6
  158   143 0203 R9AD600                call    !@@luadd                                        ;[INF] 3, 7
  159   144 0206 R8922                  movw    ax,_@RTARG2                                     ;[INF] 2, 6
  160   145 0208  BE03                  mov     [hl+3],a        ; s                             ;[INF] 2, 8
  161   146 020A  30                    xch     a,x                                             ;[INF] 1, 2
  162   147 020B  BE02                  mov     [hl+2],a        ; s                             ;[INF] 2, 8
  163   148 020D R8920                  movw    ax,_@RTARG0                                     ;[INF] 2, 6
  164   149 020F  BE01                  mov     [hl+1],a        ; s                             ;[INF] 2, 8
  165   150 0211  30                    xch     a,x                                             ;[INF] 1, 2
  166   151 0212  97                    mov     [hl],a  ; s                                     ;[INF] 1, 4



Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   4



 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

  167   152 0213  AE04                  mov     a,[hl+4]        ; i                             ;[INF] 2, 8
  168   153 0215  30                    xch     a,x                                             ;[INF] 1, 2
  169   154 0216  AE05                  mov     a,[hl+5]        ; i                             ;[INF] 2, 8
  170   155 0218  80                    incw    ax                                              ;[INF] 1, 4
  171   156 0219  BE05                  mov     [hl+5],a        ; i                             ;[INF] 2, 8
  172   157 021B  30                    xch     a,x                                             ;[INF] 1, 2
  173   158 021C  BE04                  mov     [hl+4],a        ; i                             ;[INF] 2, 8
  174   159 021E  FA9E                  br      $?L0005                                         ;[INF] 2, 6
  175   160 0220                ?L0003:
  176   161                     ; line    13
  177   162                     $DGL    0,6
  178   163 0220  AE02                  mov     a,[hl+2]        ; s                             ;[INF] 2, 8
  179   164 0222  30                    xch     a,x                                             ;[INF] 1, 2
  180   165 0223  AE03                  mov     a,[hl+3]        ; s                             ;[INF] 2, 8
  181   166 0225 R0304FD                movw    !_squares+2,ax                                  ;[INF] 3,10
  182   167 0228  87                    mov     a,[hl]  ; s                                     ;[INF] 1, 4
  183   168 0229  30                    xch     a,x                                             ;[INF] 1, 2
  184   169 022A  AE01                  mov     a,[hl+1]        ; s                             ;[INF] 2, 8
  185   170 022C R0302FD                movw    !_squares,ax                                    ;[INF] 3,10
  186   171                     ; line    14
  187   172                     $DGL    0,7
  188   173 022F  87                    mov     a,[hl]  ; s                                     ;[INF] 1, 4
  189   174 0230  30                    xch     a,x                                             ;[INF] 1, 2
  190   175 0231  AE01                  mov     a,[hl+1]        ; s                             ;[INF] 2, 8
  191   176 0233 R9920                  movw    _@RTARG0,ax                                     ;[INF] 2, 6
  192   177 0235  AE02                  mov     a,[hl+2]        ; s                             ;[INF] 2, 8
  193   178 0237  30                    xch     a,x                                             ;[INF] 1, 2
  194   179 0238  AE03                  mov     a,[hl+3]        ; s                             ;[INF] 2, 8
  195   180 023A R9922                  movw    _@RTARG2,ax                                     ;[INF] 2, 6
  196   181 023C REE24E803              movw    _@RTARG4,#03E8H ; 1000                          ;[INF] 4, 8
  197   182 0240  100000                movw    ax,#00H ; 0                                     ;[INF] 3, 6
  198   183 0243 R9AEF00                call    !@@ludiv                                        ;[INF] 3, 7
  199   184 0246 R8920                  movw    ax,_@RTARG0                                     ;[INF] 2, 6
  200   185 0248 R0306FD                movw    !_quotient,ax                                   ;[INF] 3,10
  201   186                     ; line    15
  202   187                     $DGL    0,8
  203   188 024B  87                    mov     a,[hl]  ; s                                     ;[INF] 1, 4
  204   189 024C  30                    xch     a,x                                             ;[INF] 1, 2
  205   190 024D  AE01                  mov     a,[hl+1]        ; s                             ;[INF] 2, 8
  206   191 024F R9920                  movw    _@RTARG0,ax                                     ;[INF] 2, 6
  207   192 0251  AE02                  mov     a,[hl+2]        ; s                             ;[INF] 2, 8
  208   193 0253  30                    xch     a,x                                             ;[INF] 1, 2
  209   194 0254  AE03                  mov     a,[hl+3]        ; s                             ;[INF] 2, 8
  210   195 0256 R9922                  movw    _@RTARG2,ax                                     ;[INF] 2, 6
  211   196 0258 REE24FB00              movw    _@RTARG4,#0FBH  ; 251                           ;[INF] 4, 8
  212   197 025C  100000                movw    ax,#00H ; 0                                     ;[INF] 3, 6
  213   198 025F R9A4701                call    !@@lurem                                        ;[INF] 3, 7
  214   199 0262 RF020                  mov     a,_@RTARG0                                      ;[INF] 2, 4
  215   200 0264 R9E08FD                mov     !_rest,a                                        ;[INF] 3, 8
  216   201                     ; line    16
  217   202                     $DGL    0,9
  218   203 0267                ??ef_main:
  219   204 0267  B0                    pop     ax                                              ;[INF] 1, 4
  220   205 0268  B0                    pop     ax                                              ;[INF] 1, 4



Q3V/0 Series Assembler W3.80                                                                             Date: 1 Jan 2026 Page:   5



 ALNO  STNO ADRS  OBJECT   M I  SOURCE STATEMENT

  221   206 0269  B0                    pop     ax                                              ;[INF] 1, 4
  222   207 026A  B6                    pop     hl                                              ;[INF] 1, 4
  223   208 026B  AF                    ret                                                     ;[INF] 1, 6
  224   209 026C                ??ee_main:
  225   210                             END

Segment informations:

ADRS  LEN      NAME

FE20  0000H.0  @@BITS
0080  0000H    @@CNST
0080  0000H    @@R_INIT
FD00  0000H    @@INIT
FD02  0008H    @@DATA
0080  0000H    @@R_INIS
FE20  0000H    @@INIS
FE20  0000H    @@DATS
0040  0000H    @@CALT
01A7  00C5H    @@CODE
0800  0000H    @@CALF

 Target chip : Q3V0A12
 Device file : V1.00
Assembly complete,     0 error(s) and     0 warning(s) found. (    0)
