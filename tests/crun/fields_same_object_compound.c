/* Compound assignments between two fields of one object reached through a pointer or as an
   element indexed by a variable: the right field is read (and its pointer given up) before
   the left one's address is formed; the left one's shift counter keeps off the pair that
   still points at it for the store; a byte field widened beside a signed count keeps its
   pointer. */
/* crun settings: default, a12+nc, a12+nq, d16+nc+nq, a12+qe, smdefault */
struct one { unsigned int f0 : 13; unsigned int f1 : 5, f2 : 10; unsigned int f3 : 5, f4 : 11;
             unsigned int f5 : 4, f6 : 6; };
struct two { unsigned int f0 : 1, f1 : 3, f2 : 11; unsigned int f3 : 9; unsigned int f4 : 12, f5 : 3;
             unsigned int f6 : 6; };
struct three { unsigned int f0 : 6, f1 : 9; unsigned int f2 : 8; unsigned int f3 : 11;
               unsigned int f4 : 10; unsigned int f5 : 11; };
struct one t[2] = { { 1, 2, 3, 4, 5, 6, 7 }, { 100, 17, 900, 30, 1500, 9, 45 } };
struct two g = { 1, 5, 1985, 329, 2221, 6, 29 }, *gp = &g;
struct three s = { 31, 7, 190, 1852, 551, 1372 };
unsigned r[8];

void elem(int i)
{
    r[0] = (t[i].f4 ^= t[i].f6);
    r[1] = (t[i].f2 /= t[i].f1);
}

void global_pointer(void)
{
    r[2] = (gp->f3 /= gp->f1);
    r[3] = (gp->f2 %= gp->f6);
    r[4] = (gp->f4 *= gp->f5);
}

void parameter(struct three *p)
{
    r[5] = (p->f2 >>= p->f1);
    r[6] = (p->f0 <<= p->f1 - 5);
    r[7] = (p->f4 -= p->f3);
}

void main(void)
{
    elem(1);
    global_pointer();
    parameter(&s);
}
/* expect t: unsigned[8] = 1, 98, 164, 118, 100, 1681, 48702, 729 */
/* expect g: unsigned[4] = 219, 65, 25614, 29 */
/* expect s: unsigned[5] = 508, 1, 1852, 747, 1372 */
/* expect r: unsigned[8] = 1521, 52, 65, 13, 1038, 1, 60, 747 */
