/*~prog.qlw */
/* gen.c */ myword
int a;			/*~~~{ */
int b;
int c;
int d;
