/* Declares file-scope objects only: a char, an array, an sreg char and an extern int. */
char c;
int ai[3];
sreg char sd;
extern int e;
