/* Chains of sums and differences: long results of the library in both operands (the left waits in
   AX:BC while the right computes), mixed int and long, unsigned long wrap, elements of static
   arrays by constant index (the element, not the address), floats. */
long la = 100000L, lb = -5L, lc = 70000L, ld = 3L;
unsigned long ua = 0xFFFF0000UL, ub = 0x00010001UL;
int ia = 300, ib = -7, ic = 1000, id = 2;
int arr[8] = {1, 2, 3, 4, 5, 6, 7, 8};
int *pa = arr;
float fa = 2.5f, fb = 0.5f, fc = 10.0f;
long q1, q2, q3, q4;
unsigned long u1;
int r1, r2, r3, r4, r5;
float g1;
void main(void)
{
    q1 = la + lb + lc - ld;
    q2 = (la - lb) - (lc + ld);
    q3 = la + ia;
    q4 = ib - lc + la;
    u1 = ua + ub + ua;
    r1 = ia + ib + ic + id - ia - ib;
    r2 = *(pa + id) + pa[id + 1] + *(arr + 7) - arr[0];
    r3 = (ia + ib) - (ic - id) + (ia - (ib + id));
    g1 = fa + fb - fc + fa;
    r4 = *(arr + 7) - arr[0];
    r5 = pa[id + 1] + *(arr + 7);
}
/* expect q1: long = 100000 - 5 + 70000 - 3 */
/* expect q2: long = (100000 + 5) - (70000 + 3) */
/* expect q3: long = 100300 */
/* expect q4: long = -7 - 70000 + 100000 */
/* expect u1: unsigned long = 0xFFFF0000 + 0x00010001 + 0xFFFF0000 - 0x100000000 */
/* expect r1: int = 1002 */
/* expect r2: int = 3 + 4 + 8 - 1 */
/* expect r3: int = 293 - 998 + 305 */
/* expect g1: float = -4.5 */
/* expect r4: int = 7 */
/* expect r5: int = 12 */
