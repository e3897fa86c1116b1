/* An array member of a structure parameter indexed by a variable: read, written and its
   address taken through the frame, like an automatic's (structure parameters exist in the
   normal model only). */
/* crun settings: default, a12+nc, a12+nc+nq, a12+nc+route */
struct box { int v[3]; };
struct pack { char c; unsigned char b[5]; long l[2]; };

int r_at2, r_at0, r_set;
unsigned char r_b;
long r_l;
int r_ptr;

int at(struct box b, int k) { return b.v[k]; }

int set_and_sum(struct box b, int k)
{
    int i, s = 0;
    b.v[k] = 100;
    for (i = 0; i < 3; i++) s += b.v[i];
    return s;
}

unsigned char pick(struct pack p, int k) { return p.b[k]; }
long lpick(int k, struct pack p) { return p.l[k] + p.c; }
int through(struct box b, int k)
{
    int *q = &b.v[k];
    return q[0] * 2;
}

void main(void)
{
    struct box x;
    struct pack p;
    int i;
    x.v[0] = 5;
    x.v[1] = 6;
    x.v[2] = 7;
    r_at2 = at(x, 2);
    r_at0 = at(x, 0);
    r_set = set_and_sum(x, 1) + x.v[1];
    p.c = -3;
    for (i = 0; i < 5; i++) p.b[i] = (unsigned char)(250 + i);
    p.l[0] = 70000L;
    p.l[1] = -100000L;
    r_b = pick(p, 4);
    r_l = lpick(1, p);
    r_ptr = through(x, 2);
}
/* expect r_at2: int = 7 */
/* expect r_at0: int = 5 */
/* expect r_set: int = 5 + 100 + 7 + 6 */
/* expect r_b: unsigned char = 254 */
/* expect r_l: long = -100003 */
/* expect r_ptr: int = 14 */
