/* Constant stores and copies between globals from main: int and char, a pointer taken with &,
   short-direct (sreg) variables, a const read from ROM, a block-scope static, empty
   functions that are defined but not called. */
int i1;
int i2 = 0x7FFF;
int i3;
char c1 = 3;
char c2;
unsigned char uc;
int *pi;
sreg int si;
sreg char sc;
const int k = 77;
int fromk;
int fromstatic;

void nothing(void) {}
void still_nothing(void) {}

void main(void)
{
    static int keep = -9;
    i1 = -5;
    i3 = i2;
    c2 = c1;
    uc = 200;
    pi = &i3;
    si = 0x55AA;
    sc = 9;
    fromk = k;
    fromstatic = keep;
}

/* expect i1: int = -5 */
/* expect i2: int = 0x7FFF */
/* expect i3: int = 0x7FFF */
/* expect c1: char = 3 */
/* expect c2: char = 3 */
/* expect uc: unsigned char = 200 */
/* expect pi: int * = &i3 */
/* expect si: int = 0x55AA */
/* expect sc: char = 9 */
/* expect k: int = 77 */
/* expect fromk: int = 77 */
/* expect fromstatic: int = -9 */
/* crun settings: default, a12+asm, d16+asm+nq */
