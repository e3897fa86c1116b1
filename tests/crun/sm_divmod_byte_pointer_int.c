/* A byte reached through a pointer or a variable index, divided or taken modulo by a char
   that C promotes to int: the byte is widened in registers while its address waits for the
   store (the widening gave the address pair away and the quotient was stored through the
   widened byte; the program then ran off). Runs in both models. */
/* crun settings: smoptions+nc, a12+sm+nc+cn, b48+sm+nc+nq, a12+nc, d16+nc */
unsigned char gauc[4] = {200, 100, 50, 250};
char gac[4] = {100, 50, 7, 9};
int gk1 = 1;
unsigned char gk0 = 2;
struct rec { char fc; unsigned char fuc; } gs = {90, 7}, *ps = &gs;
unsigned char *puc = gauc + 3;
char *pc = gac + 3;
char gc0 = 3;
char r1, r2;

char calc(char p0)
{
    char vc = (char)81;
    gauc[gk1] /= (++vc);    /* 100 / 82 = 1 */
    ps->fuc %= (gc0--);     /* 7 % 3 = 1, gc0 = 2 */
    *puc /= *(pc - 3);      /* 250 / 100 = 2 */
    gauc[gk0] %= (p0 = vc); /* 50 % 82 = 50, p0 = 82 */
    ps->fc /= ps->fuc;      /* 90 / 1 = 90 */
    gac[gk0] %= gc0;        /* 7 % 2 = 1 */
    return p0;
}

void main(void)
{
    r1 = calc(1) + 5;
    r2 = gc0;
}
/* expect gauc: unsigned char[4] = {200, 1, 50, 2} */
/* expect gac: char[4] = {100, 50, 1, 9} */
/* expect gs: {char, unsigned char} = 90, 1 */
/* expect r1: char = 87 */
/* expect r2: char = 2 */
