/* A function whose return type is a const-qualified structure or union: the object that
   receives the returned value is written by the function, so it lies in RAM, not among the
   constants in ROM (the store hit ROM; random program 164). */
/* crun settings: default, a12+nc */
union U2 { int f0; char f2; };
struct S { int a; char c; int b; };
static const union U2 f1(void) { const union U2 l = {-7}; return l; }
static const struct S f2(int k) { struct S x; x.a = 5 * k; x.c = 'q'; x.b = -k; return x; }
int r1, r2, r4;
char r3;
/* expect r1: int = -7 */
/* expect r2: int = 15 */
/* expect r3: char = 'q' */
/* expect r4: int = -2 */
void main(void)
{
    struct S s;
    r1 = f1().f0;
    r2 = f2(3).a;
    s = f2(2);
    r3 = s.c;
    r4 = s.b;
}
