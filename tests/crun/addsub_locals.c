/* Nested sums and differences with automatics (each in its own frame slot), a register
   variable, members and elements, an automatic array and structure. */
struct P { int x; char c; int y; };
struct P pt = {1000, -3, -2000};
struct P *pp = &pt;
int arr[6] = {5, 10, 15, 20, 25, 30};
int ga = 7, gb = -9, gc = 300, gd = -32000;
unsigned char uk = 4;
int r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12;
char s1;

void main(void)
{
    int a = ga, b = gb;
    register int c = gc;
    int i = 2;
    int la[3];
    struct P ls;
    int *p, k;
    r1 = (a + b) - (c + gd);
    r2 = a + (b - c);
    r3 = pt.x + pp->y;
    r4 = arr[i + 1] + arr[i - 1];
    r5 = arr[uk] - arr[uk - 3];
    r6 = pp->x - pt.c;
    r7 = (a - b) + (a - c) + (b - c);
    r8 = c + c;
    r9 = arr[i] + a + b + c + i;
    s1 = pt.c + 10;
    p = la;
    k = 1;
    la[0] = 11;
    la[k] = 22;
    la[2] = 33;
    ls.x = 44;
    ls.c = 5;
    r10 = *(p + 2) + a;
    r11 = la[k] + ls.x;
    r12 = ls.c + la[0];
}

/* expect r1: int = (7 + -9) - (300 + -32000) */
/* expect r2: int = 7 + (-9 - 300) */
/* expect r3: int = 1000 + -2000 */
/* expect r4: int = 20 + 10 */
/* expect r5: int = 25 - 10 */
/* expect r6: int = 1000 + 3 */
/* expect r7: int = 16 + (7 - 300) + (-9 - 300) */
/* expect r8: int = 600 */
/* expect r9: int = 15 + 7 - 9 + 300 + 2 */
/* expect s1: char = 7 */
/* expect r10: int = 40 */
/* expect r11: int = 66 */
/* expect r12: int = 16 */
/* A register variable in the short-direct register area (-qr): its word's high byte is the
   next pseudo-register, in the object and in the assembler source. */
/* crun settings: default, a12+qr, a12+qr+asm */
