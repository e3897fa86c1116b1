/* A word reached through a pointer or a variable index plus or minus a constant whose low byte
   is 00H, 01H or FFH: the low byte's add or sub stays one (inc or dec, or dropping an add of 0,
   leaves the carry for the high byte as it was: ps->fi -= (unsigned char)255 gave fi + 1, and
   gau[k] += 32767u lost its carry). Runs in both models. */
/* crun settings: smoptions+nc, smoptions, a12+nc, a12 */
unsigned gau[4] = {0x12FFu, 0x1200u, 0x00FFu, 7u};
int gai[4] = {-258, 100, 5, 7};
int gk1 = 1;
unsigned char gk2 = 2;
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; } gs = {0, 255, 2021, 65535u}, *ps = &gs;
unsigned gu1 = 50000u, *qu = &gu1;
int *pi = gai;

void steps(void)
{
    unsigned char la[4] = {67, 233, 114, 0};
    ps->fi -= (unsigned char)255;  /* 1766 */
    gau[gk1] += 32767u;            /* 0x91FF */
    gau[0] += 1;                   /* 0x1300 */
    gau[gk2] += 256u;              /* 0x01FF */
    gau[3] -= 0xFF01u;             /* 7 - 65281 = 262 */
    pi[gk2] -= 0xFF;               /* 5 - 255 = -250 */
    pi[0] += 0x101;                /* -258 + 257 = -1 */
    ps->fu += 1;                   /* 0 */
    *qu /= ((la == la) * (ps->fi -= (unsigned char)255)); /* fi 1511; 50000 / 1511 = 33 */
}

void main(void)
{
    steps();
}
/* expect gau: unsigned[4] = {0x1300, 0x91FF, 0x01FF, 262} */
/* expect gai: int[4] = {-1, 100, -250, 7} */
/* expect gs: {char, unsigned char, int, unsigned} = 0, 255, 1511, 0 */
/* expect gu1: unsigned = 33 */
