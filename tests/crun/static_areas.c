/* Static model: the functions' locals and save areas get bytes of their own in the data
   section after the globals, so the globals still read 0 after main has run (main's save
   area once lay over the first global). */
int g;
char h;
int k;

void f(void) { int i; char c[4]; }

void main(void) { int j; }

/* expect g: int = 0 */
/* expect h: char = 0 */
/* expect k: int = 0 */
/* crun settings: a12+sm, a12+sm+nq, d16+sm, b48+sm, a12+sm+asm */
