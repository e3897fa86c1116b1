/* crun settings: default, a12+pa, a12+pp, a12+pb, a12+pr, a12+pn, smdefault, b48+mf, b48+mfsm */
/* Byte array elements reached by char and int indexes, in loads, stores and
   read-modify-write statements, through constant bases and through pointer variables,
   with values that come from other registers and a second pointer alive meanwhile. */
unsigned char tab[16] = { 3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3 };
unsigned char out[16];
char sgn[8] = { -1, 2, -3, 4, -5, 6, -7, 8 };
unsigned char cnt[8];
unsigned char *pt;
unsigned char *po;

unsigned char r_c0, r_c1, r_c2, r_c3;
int r_i0, r_i1, r_i2, r_sum, r_s2, r_walk;
unsigned char r_out[16];
unsigned char r_cnt[8];
char r_sgn[8];

static unsigned char pick(unsigned char i)
{
    return tab[i];
}

static void put(unsigned char i, unsigned char v)
{
    out[i] = v;
}

void main(void)
{
    unsigned char i, j, k;
    int n, m;
    unsigned char *p;

    k = 5;
    r_c0 = tab[k];
    r_c1 = pick(7) + tab[k + 1];
    n = 9;
    r_i0 = tab[n] * 2;
    r_i1 = 0;
    for (i = 0; i < 16; i++)
        r_i1 += tab[i];
    for (i = 0; i < 16; i++)
        out[i] = tab[15 - i];
    for (n = 0; n < 8; n++)
        cnt[n] = sgn[n] + 10;
    for (i = 0; i < 8; i++)
        cnt[i] += 3;
    for (i = 0; i < 8; i += 2)
        cnt[i] |= 0x80;
    for (n = 1; n < 8; n += 3)
        cnt[n]--;
    for (i = 0; i < 8; i++)
        sgn[i] ^= 0x0F;

    pt = tab;
    po = out;
    j = 3;
    r_c2 = pt[j];
    po[j] = 77;
    po[j + 1] += pt[j];
    m = 0;
    for (i = 0; i < 16; i++)
        m += pt[i] * (i & 3);
    r_s2 = m;

    p = &tab[2];
    r_c3 = p[3];
    put(0, p[0] + p[1]);
    r_sum = 0;
    for (i = 0; i < 4; i++) {
        j = tab[i];
        r_sum += j * tab[i + 4];
        out[i + 8] = j;
    }
    r_walk = 0;
    for (n = 0; n < 16; n++) {
        k = tab[n];
        if (k > 4)
            r_walk++;
    }
    r_i2 = tab[tab[0]] + tab[tab[tab[1]]];
    for (i = 0; i < 16; i++)
        r_out[i] = out[i];
    for (i = 0; i < 8; i++) {
        r_cnt[i] = cnt[i];
        r_sgn[i] = sgn[i];
    }
}
/* expect r_c0: unsigned char = 9 */
/* expect r_c1: unsigned char = 6 + 2 */
/* expect r_i0: int = 6 */
/* expect r_i1: int = 80 */
/* expect r_c2: unsigned char = 1 */
/* expect r_s2: int = 0*3 + 1*1 + 2*4 + 3*1 + 0*5 + 1*9 + 2*2 + 3*6 + 0*5 + 1*3 + 2*5 + 3*8 + 0*9 + 1*7 + 2*9 + 3*3 */
/* expect r_c3: unsigned char = 9 */
/* expect r_sum: int = 3*5 + 1*9 + 4*2 + 1*6 */
/* expect r_walk: int = 9 */
/* expect r_i2: int = 1 + 1 */
/* expect r_out: unsigned char[16] = { 5, 9, 7, 77, 9, 5, 3, 5, 3, 1, 4, 1, 1, 4, 1, 3 } */
/* expect r_cnt: unsigned char[8] = { 12 | 0x80, 14, 10 | 0x80, 17, 7 | 0x80, 19, 6 | 0x80, 20 } */
/* expect r_sgn: char[8] = { -1 ^ 15, 2 ^ 15, -3 ^ 15, 4 ^ 15, -5 ^ 15, 6 ^ 15, -7 ^ 15, 8 ^ 15 } */
