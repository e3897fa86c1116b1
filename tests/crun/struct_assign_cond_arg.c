/* A structure assignment or a structure ?: as an argument: the value is a structure in
   memory (or, up to four bytes, in registers) and is passed as any structure argument is
   ("cg_push: not implement struct assignment pid.", C0101 before). */
/* crun settings: default, a12+nc */
struct S { long a; };
struct L { long a; int b; char c; };
struct W { int a; };
struct S g, g2 = {5}, g3 = {-9};
struct L gl, gl2 = {0x12345678L, -3, 'x'}, gl3 = {-1L, 300, 'y'};
struct W gw2 = {11}, gw3 = {-12};
int i = 1, j = 0;
long r1, r2, r3, r4, r5, r6, r7;
int r8, r9;
struct S h(void) { struct S x; x.a = 77; return x; }
struct L hl(int k) { struct L x; x.a = 1000L * k; x.b = k; x.c = 'z'; return x; }
long k2(int n, struct S v) { return v.a + n; }
long k(struct S v) { return v.a; }
long kl(int n, struct L v) { return v.a + v.b + v.c + n; }
long kl1(struct L v, int n) { return v.a - v.b + n; }
int kw(struct W v) { return v.a; }
int kw2(int n, struct W v, int m) { return v.a * n + m; }
/* expect r1: long = 78 */
/* expect r2: long = 5 */
/* expect r3: long = -9 */
/* expect r4: long = 0x12345678 - 3 + 'x' + 2 */
/* expect r5: long = -1 + 300 + 'y' + 2 */
/* expect r6: long = 3000 + 3 + 'z' + 1 */
/* expect r7: long = 0x12345678 + 3 + 4 */
/* expect r8: int = 11 */
/* expect r9: int = -12 * 3 + 4 */
/* expect g: {long} = {77} */
/* expect gl: {long, int, char} = {3000, 3, 'z'} */
void main(void)
{
    r1 = k2(1, g = h());
    r2 = k(i ? g2 : g3);
    r3 = k(j ? g2 : g3);
    r4 = kl(2, i ? gl2 : gl3);
    r5 = kl(2, j ? gl2 : gl3);
    r6 = kl(1, gl = hl(3));
    r7 = kl1(i > 0 ? gl2 : gl3, 4);
    r8 = kw(i ? gw2 : gw3);
    r9 = kw2(3, j ? gw2 : gw3, 4);
}
