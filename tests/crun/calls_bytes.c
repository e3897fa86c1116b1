/* Char arguments passed as bytes (-zb): the first in X, later ones pushed as bytes widened
   to words, through a prototype and through a function pointer; unprototyped chars still
   travel as ints. */
/* crun settings: default, smdefault, b48+mf, b48+mfsm */
/* crun options: -zb */
char a1;
unsigned char a2;
char b1;
char b2;
char b3;
int w;
char pc1;
int old1;
/* expect a1: char = -128 */
/* expect a2: unsigned char = 255 */
/* expect b1: char = 'x' */
/* expect b2: char = -1 */
/* expect b3: char = 127 */
/* expect w: int = 0x1234 */
/* expect pc1: char = 'p' */
/* expect old1: int = -3 */

void one(char c) { a1 = c; }
void two(unsigned char u, char c) { a2 = u; b1 = c; }
void mixed(char c, int i, char d) { b2 = c; w = i; b3 = d; }
void byptr(char c) { pc1 = c; }
void old(a) int a; { old1 = a; }
void (*pp)(char) = byptr;

void main(void)
{
    char m = -3;
    one(-128);
    two(255, 'x');
    mixed(-1, 0x1234, 127);
    pp('p');
    old(m);
}
