/* Bit-fields through a pointer and of an element indexed by a variable: the value of ++ and
   -- on a field in the high byte, a shift by one of a one-bit field at bit 9 (its neighbour
   of nine bits unchanged), fields as operands of <<, *, | and ^ through a global pointer and
   a pointer parameter (a twelve-field xor), and stores through a local pointer held in a
   register pair. */
/* crun settings: default, a12+nc, d16+nc+nq, a12+qe, smdefault */
struct fl { unsigned int a : 3, b : 7, c : 6; } G, *gp = &G, arr[3];
struct fm { unsigned int d : 9, e : 1, f : 6; } H, *hp = &H, K;
struct tw { unsigned int t0 : 1, t1 : 2, t2 : 3, t3 : 4, t4 : 5, t5 : 1; unsigned int t6 : 7, t7 : 8, t8 : 1;
            unsigned int t9 : 12, t10 : 3, t11 : 1; } W = { 1, 2, 5, 9, 17, 1, 100, 200, 1, 3000, 6, 1 };
unsigned r[12], m[6];
int ix = 2;

unsigned xor12(struct tw *p)
{
    return p->t0 ^ p->t1 ^ p->t2 ^ p->t3 ^ p->t4 ^ p->t5 ^ p->t6 ^ p->t7 ^ p->t8 ^ p->t9 ^ p->t10 ^
           p->t11;
}

void local_pointer(void)
{
    struct fm *p = &K;
    p->f = 5;
    p->f += 3;
    p->d = 7;
    p->e = 1;
    p->d += p->f;
    p->e ^= 1;
}

void main(void)
{
    gp->c = 62;
    r[0] = ++gp->c;
    r[1] = gp->c--;
    r[2] = --gp->c;
    arr[ix].c = 40;
    r[3] = ++arr[ix].c;
    arr[ix].b = 100;
    r[4] = --arr[ix].b;
    r[5] = arr[ix].b++;
    hp->d = 0x1FF;
    hp->e = 1;
    hp->e <<= 1;
    r[6] = hp->d;
    r[7] = hp->e;
    hp->e = 1;
    hp->e >>= 1;
    r[8] = H.d;
    hp->e = 1;
    hp->f = 33;
    gp->a = 5;
    gp->b = 101;
    m[0] = gp->a << 4;
    m[1] = gp->a * 3u;
    m[2] = gp->b | gp->c;
    m[3] = hp->f ^ hp->d;
    m[4] = xor12(&W);
    m[5] = hp->e + hp->f * 2u;
    local_pointer();
}
/* expect r: unsigned[12] = 63, 63, 61, 41, 99, 99, 0x1FF, 0, 0x1FF */
/* expect m: unsigned[6] = 80, 15, 125, 33 ^ 0x1FF, 1 ^ 2 ^ 5 ^ 9 ^ 17 ^ 1 ^ 100 ^ 200 ^ 1 ^ 3000 ^ 6 ^ 1, 67 */
/* expect G: unsigned = 5 | 101 << 3 | 61 << 10 */
/* expect arr: unsigned[3] = 0, 0, 100 << 3 | 41 << 10 */
/* expect H: unsigned = 0x1FF | 1 << 9 | 33 << 10 */
/* expect K: unsigned = 15 | 8 << 10 */
