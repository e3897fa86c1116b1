/* Static model: automatic variables initialised at run time (scalars by assignment,
   aggregates copied from an image in the code: 200 bytes by a dbnz loop, a small structure)
   and assignments through register and area locals. */
struct L200 { char f; char m[198]; char l; };
struct P { int x; char c; int y; };
int g = 0x1111;
char r_f, r_m, r_m1, r_l;
int r_x, r_y;
char r_c;
int r_i, r_via;
char r_ch;
unsigned char r_uc;
int r_reg;
void main(void)
{
    struct L200 big = { 1, "xyz", 2 };
    struct P p = { -3, 'k', 0x7ABC };
    int i = 300;
    char ch = -7;
    unsigned char uc = 0xF0;
    register int *rp = &g;
    r_f = big.f;
    r_m = *big.m;
    r_l = big.l;
    r_x = p.x;
    r_c = p.c;
    r_y = p.y;
    r_i = i;
    r_ch = ch;
    r_uc = uc;
    *rp = i;
    r_via = *rp;
    r_reg = g;
}
/* expect r_f: char = 1 */
/* expect r_m: char = 'x' */
/* expect r_l: char = 2 */
/* expect r_x: int = -3 */
/* expect r_c: char = 'k' */
/* expect r_y: int = 0x7ABC */
/* expect r_i: int = 300 */
/* expect r_ch: char = -7 */
/* expect r_uc: unsigned char = 0xF0 */
/* expect r_via: int = 300 */
/* expect r_reg: int = 300 */
/* expect g: int = 300 */
/* crun settings: a12+sm, a12+sm0, a12+sm16, a12+sm4+zm, a12+sm4+zm2, a12+sm+cn, a12+sm+nq, a12+sm+asm, a12+sm16+asm, smoptions, a12, d16 */
