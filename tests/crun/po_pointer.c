/* crun settings: default, a12+pa, a12+pp, a12+pb, a12+pr, a12+pn, smdefault */
/* Pointers kept in locals and used twice in a row (a store, then a load or a second store
   through the same pointer), pointer walks, and a pointer plus constants one apart. */
struct rec { unsigned char a, b, c, d; int w; };

struct rec rs[3] = { { 1, 2, 3, 4, 1000 }, { 5, 6, 7, 8, 2000 }, { 9, 10, 11, 12, 3000 } };
unsigned char buf[8];
int words[4] = { 10, 20, 30, 40 };
struct rec *gp;

unsigned char r_a, r_b, r_c, r_d, r_e, r_f;
int r_w, r_x, r_y, r_z;
unsigned char r_buf[8];
unsigned char r_rs[12];

static void fill(unsigned char *p, unsigned char v)
{
    *p = v;
    *p += 1;
    p[1] = *p + 1;
}

static int walk(const int *p, int n)
{
    int s = 0;
    while (n-- > 0) {
        s += *p;
        s += *p >> 1;
        p++;
    }
    return s;
}

void main(void)
{
    struct rec *q;
    unsigned char *p;
    unsigned char k;
    int i;

    q = &rs[1];
    q->a = 40;
    q->b = q->a + 1;
    r_a = q->b;
    q->c = q->b + q->a;
    r_b = q->c;
    q->d = 0x55;
    q->d &= 0x0F;
    r_c = q->d;
    q->w += 5;
    r_w = q->w;

    p = buf;
    *p = 7;
    *p = *p + 2;
    r_d = *p;
    p[2] = 3;
    p[3] = p[2] + 1;
    p[4] = p[3] ^ 0xF0;
    fill(buf + 5, 30);
    k = p[5];
    r_e = k + p[6];

    gp = &rs[2];
    r_f = gp->b + gp->c + gp->d;
    gp->a = gp->b;
    gp->b = gp->c;
    gp->c = gp->d;
    r_x = walk(words, 4);
    r_y = 0;
    for (i = 0; i < 3; i++) {
        q = &rs[i];
        r_y += (int)q->a * q->b - q->w / 100;
    }
    r_z = words[1] + words[2] - words[3];
    for (i = 0; i < 8; i++)
        r_buf[i] = buf[i];
    p = &rs[0].a;
    for (i = 0; i < 4; i++) {
        r_rs[i] = p[i];
        r_rs[i + 4] = rs[1].a + i;
        r_rs[i + 8] = (&rs[2].a)[i];
    }
}
/* expect r_a: unsigned char = 41 */
/* expect r_b: unsigned char = 81 */
/* expect r_c: unsigned char = 5 */
/* expect r_w: int = 2005 */
/* expect r_d: unsigned char = 9 */
/* expect r_e: unsigned char = 31 + 32 */
/* expect r_f: unsigned char = 10 + 11 + 12 */
/* expect r_x: int = 10 + 5 + 20 + 10 + 30 + 15 + 40 + 20 */
/* expect r_y: int = 1 * 2 - 10 + 40 * 41 - 20 + 10 * 11 - 30 */
/* expect r_z: int = 10 */
/* expect r_buf: unsigned char[8] = { 9, 0, 3, 4, 4 ^ 0xF0, 31, 32, 0 } */
/* expect r_rs: unsigned char[12] = { 1, 2, 3, 4, 40, 41, 42, 43, 10, 11, 12, 12 } */
