/* An index written before the pointer or array it is added to (`k + p`, `2 + a`): the sum is
   the pointer moved by k elements, read through *, [] and ->, and kept as a pointer, for
   elements of one, two and four bytes and constant, char, unsigned-char and int indexes.
   Runs in both models. */
/* crun settings: smoptions, a12, d16, a12+nq */
struct pair { int lo; char tag; }; /* four bytes: padded to an even size */
char ac[5] = {10, 20, 30, 40, 50};
int ai[5] = {-1000, 2000, -3000, 4000, -5000};
struct pair ap[3] = {{111, 'a'}, {222, 'b'}, {333, 'c'}};
char *pc = ac + 1;
int *pi = ai + 1;
struct pair *pp = ap;
int k = 2, km = -1;
char c = 1;
unsigned char uc = 3;
char r_c0, r_c1, r_c2, r_c3, r_c4;
int r_i0, r_i1, r_i2, r_i3, r_i4, r_s0;
char r_t0;
char *q_c;
int *q_i;
struct pair *q_p;

void main(void)
{
    r_c0 = *(1 + pc);      /* ac[2] */
    r_c1 = *(k + pc);      /* ac[3] */
    r_c2 = (c + pc)[2];    /* ac[4] */
    r_c3 = *(uc + ac);     /* ac[3] */
    r_c4 = (km + pc)[0];   /* ac[0] */
    r_i0 = *(1 + pi);      /* ai[2] */
    r_i1 = *(k + pi);      /* ai[3] */
    r_i2 = (c + ai)[3];    /* ai[4] */
    r_i3 = *(uc + pi);     /* ai[4] */
    r_i4 = (km + pi)[0];   /* ai[0] */
    r_s0 = (k + pp)->lo;
    r_t0 = (1 + ap)->tag;
    q_c = k + pc;
    q_i = uc + ai;
    q_p = c + pp;
}
/* expect r_c0: char = 30 */
/* expect r_c1: char = 40 */
/* expect r_c2: char = 50 */
/* expect r_c3: char = 40 */
/* expect r_c4: char = 10 */
/* expect r_i0: int = -3000 */
/* expect r_i1: int = 4000 */
/* expect r_i2: int = -5000 */
/* expect r_i3: int = -5000 */
/* expect r_i4: int = -1000 */
/* expect r_s0: int = 333 */
/* expect r_t0: char = 'b' */
/* expect q_c: char * = &ac + 3 */
/* expect q_i: int * = &ai + 6 */
/* expect q_p: struct pair * = &ap + 4 */
