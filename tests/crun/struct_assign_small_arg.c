/* A structure assignment of one or two bytes as an argument (h(s = t)): the value stored
   travels as the structure argument (E0404 before); in a register, on the stack, from a
   member and from a pointer. */
/* crun settings: default, a12+nc, a12+sm4+zm */
struct S { int a; };
struct B { char c; };
struct S s, t = {0x1234}, *pt = &t;
struct B b, tb = {-7};
int r1, r2, r3, r4;
char r5;
/* expect r1: int = 0x1234 */
/* expect r2: int = 0x1235 */
/* expect r3: int = -7 */
/* expect r4: int = 0x1234 - 7 + 3 */
/* expect s: {int} = {0x1234} */
/* expect b: {char} = {-7} */
/* expect r5: char = -7 */
int h(struct S v) { return v.a; }
int h2(int k, struct S v) { return v.a + k; }
int hb(struct B v) { return v.c; }
int h3(int k, struct S v, struct B w) { return v.a + w.c + k; }
void main(void)
{
    struct B lb;
    r1 = h(s = t);
    r2 = h2(1, s = *pt);
    r3 = hb(b = tb);
    r4 = h3(3, s = t, lb = b);
    r5 = lb.c;
}
