/* Both models: switches on bit-fields (in a byte and in a word, direct and through a pointer),
   on a short-direct byte, on a computed int and on a cast, each as a chain and a table. */
struct S { unsigned a : 3; unsigned b : 9; unsigned c : 4; } s;
struct S *ps = &s;
sreg unsigned char sr;
int r1, r2, r3, r4, r5, r6, r7;
int base = 4;
/* expect r1: int = 7 */
/* expect r2: int = 300 */
/* expect r3: int = 15 */
/* expect r4: int = 19 */
/* expect r5: int = 15 */
/* expect r6: int = 4 */
/* expect r7: int = 6 */
/* crun settings: a12+sm, a12+sm+nc, a12+sm+ql2, a12+sm+nq, a12+sm+asm, d16+sm, a12, a12+nc, d16+nq, smoptions */
#define TEN(v) case v: case v + 1: case v + 2: case v + 3: case v + 4: case v + 5: \
    case v + 6: case v + 7: case v + 8: case v + 9
void main(void)
{
    s.a = 7;
    s.b = 300;
    s.c = 15;
    sr = 9;
    switch (s.a) { case 0: r1 = 0; break; case 1: r1 = 1; break; case 7: r1 = 7; break; }
    switch (ps->b) { TEN(295): r2 = 300; break; default: r2 = -2; }
    switch (s.c) { case 15: r3 = 15; break; case 3: r3 = 3; }
    switch (sr) { TEN(0): r4 = 10 + sr; }
    switch (base + 10) { TEN(10): r5 = base + 11; break; }
    switch ((char)(base + 256)) { TEN(0): r6 = 4; }
    switch ((unsigned char)(base + 2)) { case 6: r7 = 6; break; case 7: r7 = 7; }
}
