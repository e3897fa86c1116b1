/* Declares functions with one or two qualifiers each, such as callt with callf. */
callt callf int q1(void);
__interrupt callt void q2(void);
__interrupt __interrupt_brk void q3(void);
norec __pascal int q4(void);
noauto int q5(void);
norec int q6(void);
__pascal int q7(void);
