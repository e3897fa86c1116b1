/* A word minus a word read through a pointer that ends in DE while the left value is in AX:
   the left's high byte is kept (the right's bytes come through A), for a compound -= through
   -> and through an element, and a plain difference of two pointed-to words. */
/* crun settings: default, a12+nc, d16+nq */
int gai[4] = {128, -1, -26182, -20516};
int *pi = gai + 1, *pj = gai + 2;
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; };
struct rec gs = {22, 44, -17621, 2u}, *ps = &gs;
unsigned gau[2] = {0x1234, 0x0F0F};
unsigned *pu = gau;
int r_i[3];
unsigned r_u;

unsigned char calc(unsigned char p0, char p1, int p2)
{
    unsigned la[4] = {54540u, 0u, 65315u, 48996u};
    r_i[0] = (int)(la[p2 & 3] * (ps->fi -= (*pi)));
    r_i[1] = (ps->fi -= *pj);
    r_i[2] = *pj - *pi;
    r_u = (gau[p0] -= *pu);
    return p0 + p1;
}

void main(void)
{
    calc(1, 2, 1);
}
/* expect r_i: int[3] = {0, -17620 + 26182, -26181} */
/* expect r_u: unsigned = 0x0F0F - 0x1234 */
/* expect gs: {char, unsigned char, int, unsigned} = 22, 44, 8562, 2 */
/* expect gau: unsigned[2] = {0x1234, 0x0F0F - 0x1234} */
