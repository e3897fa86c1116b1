/*~prog.qlw */
/* gen.c */
int a;			/*~~~{ */
int b;
int // edited ;
