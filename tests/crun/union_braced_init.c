/* Fully braced union initialisers: C initialises the first member, and the union's own braces
   enclose that member's initialiser (a scalar, a structure, each element of an array of
   unions), beside the brace-elided forms. Static and automatic objects, read back through
   the first member and through the union's bytes. */
struct P { long x; int y; };
union U3 { int a; char b; };
union U1 { struct P p; int z; };
union UA { unsigned char a[3]; long l; };

/* crun settings: default, a12+nc */

union U3 ga[2] = {{1}, {-2}};
union U1 gb = {{5L, 6}};
union U1 gc[2] = {{{-1L, 2}}, {{0x12345678L, -4}}};
union U1 gd[2] = {{7L, 8}, {9L, 10}};
union U1 ge[2] = {11L, 12, 13L, 14};
union UA gf = {{0x81, 0x42, 0x03}};
union U3 gg = {300};

int ra[2];
long rb;
int rby;
struct P rc[2];
int rz;
unsigned char rf[4];
struct P rl[2];
int rg[2];

/* expect ra: int[2] = 1, -2 */
/* expect rb: long = 5 */
/* expect rby: int = 6 */
/* expect gc: {long, int}[2] = {-1, 2}, {0x12345678, -4} */
/* expect gd: {long, int}[2] = {7, 8}, {9, 10} */
/* expect ge: {long, int}[2] = {11, 12}, {13, 14} */
/* expect rz: int = 7 */
/* expect rf: unsigned char[4] = 0x81, 0x42, 0x03, 0 */
/* expect rl: {long, int}[2] = {0x7FFFFFFF, -32768}, {-5, 99} */
/* expect rg: int[2] = 300, 44 */

void main(void)
{
    union U1 lc[2] = {{{0x7FFFFFFFL, -32767 - 1}}, {{-5L, 99}}};
    union U3 lg = {44};
    int i;
    for (i = 0; i < 2; i++) {
        ra[i] = ga[i].a;
        rc[i] = gc[i].p;
        rl[i] = lc[i].p;
    }
    rb = gb.p.x;
    rby = gb.p.y;
    rz = gd[0].z;
    for (i = 0; i < 4; i++)
        rf[i] = ((unsigned char *)&gf)[i];
    rg[0] = gg.a;
    rg[1] = lg.a;
}
