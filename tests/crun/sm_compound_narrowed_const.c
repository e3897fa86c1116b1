/* A word compound assignment whose right side is a char assignment of a constant: the constant
   keeps the value it was converted from (a pointer difference of -1) and is read as the char's
   type. Taken as a word, fu -= (vuc = -1) counted up by one (255 is not FFFFH), |= stored
   FFFFH and &= was dropped. Runs in both models; the constant path shows with the locals in a
   common area (sm4). */
/* crun settings: smoptions+nc, a12+nc */
unsigned gau[4] = {1u, 2u, 3u, 4u};
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; };
struct rec gs[5] = {{0, 0, 0, 59397u}, {0, 0, 0, 0x1234u}, {0, 0, 0, 0x1234u},
                    {0, 0, 0, 0x1234u}, {0, 0, 0, 0x1234u}};
struct rec *ps = gs;
int r1;
unsigned r2, r3, r4, r5;
unsigned char r6;
signed char r7;
unsigned r8, r9;
char gc0 = 127;
/* expect r1: int = -6394 */
/* expect r2: unsigned = 0x1333 */
/* expect r3: unsigned = 0x12FF */
/* expect r4: unsigned = 0x0034 */
/* expect r5: unsigned = 0x1235 */
/* expect r6: unsigned char = 255 */
/* expect r7: signed char = -1 */
/* expect r8: unsigned = 0xFFFD */
/* expect r9: unsigned = 58887 */
/* expect gs: {char, unsigned char, int, unsigned}[5] = {{0, 0, 0, 58887}, {0, 0, 0, 0x1333}, {0, 0, 0, 0x12FF}, {0, 0, 0, 0x0034}, {0, 0, 0, 0x1235}} */
void steps(void)
{
    unsigned char vuc = 250;
    signed char vc = 3;
    r1 = (ps->fu -= (vuc = (gau - (&gau[1]))));    /* 59397 - 255 */
    r2 = (ps[1].fu += (vuc = (gau - (&gau[1])))); /* + 255 */
    r3 = (ps[2].fu |= (vuc = (gau - (&gau[1]))));
    r4 = (ps[3].fu &= (vuc = (gau - (&gau[1]))));
    r5 = (ps[4].fu -= (vc = (gau - (&gau[1]))));  /* - (-1) */
    r6 = vuc;
    r7 = vc;
}
/* Beside parameters and a byte local that another statement uses: the form of the seed. */
char with_params(int p0, unsigned char p1, char p2)
{
    char vc = 2;
    unsigned char vuc = 250;
    unsigned vu = 32768u;
    r8 = ~(p1 &= (vu | gc0));                     /* ~(int)2 */
    ++vc;
    r9 = (ps->fu -= (vuc = (gau - (&gau[1]))));  /* 59142 - 255 */
    return p0 + p2 + vc;
}
void main(void)
{
    steps();
    with_params(1, 2, 3);
}
