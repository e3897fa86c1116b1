/* Static initialisers that are address constants, each form beside the address it must hold
   in the load module: elements, members, members of elements, rows and elements of two- and
   three-dimensional arrays, pointer plus and minus a constant, casts that change the step,
   the member of a pointer constant, an int holding an address, arrays of pointers, and an
   automatic array initialised with the same constants. main changes none of the statics. */
/* crun settings: default, a12+nc, a12+nc+nq, a12+nc+route, a12+sm, a12+sm+nc, a12+sm+nq, a12+sm+route */
struct inner { int a; int m[4]; char c[2]; };

int a[5];
struct inner s, sa[3], g2[2][2];
int m2[3][4];
int c3[2][3][4];
char str[8] = "abcdefg";

int *t_a0 = &a[0];
int *t_a3 = &a[3];
int *t_aplus = a + 4;
int *t_aminus = &a[4] - 2;
int *t_sm = s.m;
int *t_sm2 = &s.m[2];
char *t_sc = &s.c[1];
int *t_sa_ = &s.a;
struct inner *t_sa2 = &sa[2];
struct inner *t_sa1 = sa + 1;
int *t_sam = &sa[1].m[3];
int *t_sam0 = sa[2].m;
int *t_sa_a = &sa[1].a;
int *t_g2 = &g2[1][1].m[2];
struct inner *t_g2r = g2[1];
int (*t_row)[4] = m2 + 2;
int (*t_row1)[4] = &m2[1];
int *t_el = m2[2];
int *t_el12 = &m2[1][2];
int *t_flat = *m2 + 5;
int *t_flat2 = m2[1] + 3;
int *t_back = &m2[2][0] - 1;
int (*t_rowb)[4] = &m2[2] - 1;
int *t_c3 = c3[1][2];
int (*t_c3r)[4] = c3[1] + 1;
int (*t_c3p)[3][4] = c3 + 1;
int *t_c3e = &c3[1][1][3];
char *t_str = str + 3;
char *t_cast = (char *)a + 3;
char *t_cast2 = (char *)(a + 1) + 1;
int *t_cast3 = (int *)str + 2;
int (*t_castrow)[4] = (int (*)[4])a + 1;
int *t_arrow = &((struct inner *)sa)->m[1];
char *t_arrow2 = &(sa + 1)->c[1];
unsigned t_int = (unsigned)&a[2];
void *t_void = &sa[1];
int *t_ptab[3] = {&a[1], m2[1], &sa[0].m[1]};
int *r_loc[3];

void main(void)
{
    int *loc[3] = {&m2[2][1], c3[1][0], &(sa + 2)->m[3]};
    int i;
    for (i = 0; i < 3; i++) r_loc[i] = loc[i];
}
/* expect t_a0: int * = &a */
/* expect t_a3: int * = &a + 6 */
/* expect t_aplus: int * = &a + 8 */
/* expect t_aminus: int * = &a + 4 */
/* expect t_sm: int * = &s + 2 */
/* expect t_sm2: int * = &s + 6 */
/* expect t_sc: char * = &s + 11 */
/* expect t_sa_: int * = &s */
/* expect t_sa2: int * = &sa + 24 */
/* expect t_sa1: int * = &sa + 12 */
/* expect t_sam: int * = &sa + 12 + 2 + 6 */
/* expect t_sam0: int * = &sa + 24 + 2 */
/* expect t_sa_a: int * = &sa + 12 */
/* expect t_g2: int * = &g2 + 24 + 12 + 2 + 4 */
/* expect t_g2r: int * = &g2 + 24 */
/* expect t_row: int * = &m2 + 16 */
/* expect t_row1: int * = &m2 + 8 */
/* expect t_el: int * = &m2 + 16 */
/* expect t_el12: int * = &m2 + 12 */
/* expect t_flat: int * = &m2 + 10 */
/* expect t_flat2: int * = &m2 + 14 */
/* expect t_back: int * = &m2 + 14 */
/* expect t_rowb: int * = &m2 + 8 */
/* expect t_c3: int * = &c3 + 24 + 16 */
/* expect t_c3r: int * = &c3 + 24 + 8 */
/* expect t_c3p: int * = &c3 + 24 */
/* expect t_c3e: int * = &c3 + 24 + 8 + 6 */
/* expect t_str: char * = &str + 3 */
/* expect t_cast: char * = &a + 3 */
/* expect t_cast2: char * = &a + 3 */
/* expect t_cast3: int * = &str + 4 */
/* expect t_castrow: int * = &a + 8 */
/* expect t_arrow: int * = &sa + 4 */
/* expect t_arrow2: char * = &sa + 12 + 11 */
/* expect t_int: unsigned = &a + 4 */
/* expect t_void: void * = &sa + 12 */
/* expect t_ptab: int *[3] = {&a + 2, &m2 + 8, &sa + 4} */
/* expect r_loc: int *[3] = {&m2 + 18, &c3 + 24, &sa + 24 + 8} */
