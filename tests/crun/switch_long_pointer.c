/* Long switches on values that are not in memory by name: an element read through a pointer
   (the pointer's register is where the chain's compares would read it again), a computed
   long in registers, a library result, and a dense switch as a table whose range check and
   index come from the same copy of the value. Every case must be reachable. */
long la[4] = {5L, 70000L, -3L, 100L};
unsigned long ua[3] = {0x12345678UL, 9UL, 0x10000UL};
struct rec {
    char tag;
    long v;
} recs[2] = {{'a', -70000L}, {'b', 0x7FFFFFFFL}};

int r_ptr[4], r_idx[3], r_mem[2], r_sum[3], r_tab[5];

static int pick(const long *p)
{
    switch (*p) {
    case 5L: return 1;
    case 70000L: return 2;
    case -3L: return 3;
    case 100L: return 4;
    }
    return 0;
}

static int upick(const unsigned long *p, int i)
{
    switch (p[i]) {
    case 9UL: return 7;
    case 0x12345678UL: return 8;
    case 0x10000UL: return 6;
    }
    return -1;
}

static int member(const struct rec *r)
{
    switch (r->v) {
    case 0x7FFFFFFFL: return 11;
    case -70000L: return 12;
    default: return 10;
    }
}

static int sum(long a, long b)
{
    switch (a * b + 1) {
    case 1L: return 20;
    case -69999L: return 21;
    case 0x10001L: return 22;
    }
    return 29;
}

/* Ten cases over a range of eleven values from 70000 on: a table, the low bound subtracted. */
static int table(const long *p)
{
    switch (*p) {
    case 70000L: return 30;
    case 70001L: return 31;
    case 70002L: return 32;
    case 70003L: return 33;
    case 70004L: return 34;
    case 70005L: return 35;
    case 70006L: return 36;
    case 70007L: return 37;
    case 70008L: return 38;
    case 70010L: return 40;
    }
    return 39;
}

void main(void)
{
    long t[5] = {70000L, 70005L, 70010L, 70009L, 69999L};
    int i;
    for (i = 0; i < 4; ++i)
        r_ptr[i] = pick(&la[i]);
    for (i = 0; i < 3; ++i)
        r_idx[i] = upick(ua, i);
    r_mem[0] = member(&recs[0]);
    r_mem[1] = member(&recs[1]);
    r_sum[0] = sum(0L, la[1]);
    r_sum[1] = sum(-1L, la[1]);
    r_sum[2] = sum(0x100L, 0x100L);
    for (i = 0; i < 5; ++i)
        r_tab[i] = table(&t[i]);
}
/* expect r_ptr: int[4] = 1, 2, 3, 4 */
/* expect r_idx: int[3] = 8, 7, 6 */
/* expect r_mem: int[2] = 12, 11 */
/* expect r_sum: int[3] = 20, 21, 22 */
/* expect r_tab: int[5] = 30, 35, 40, 39, 39 */
/* crun settings: default, a12+nc, a12+qr, d16+nq, b48+nq, a12+asm+nq */
