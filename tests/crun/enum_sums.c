/* Enumerations below zero: enumerators in initialisers and expressions keep their values,
   and enumeration variables add and subtract as ints. */
/* crun settings: default, smdefault */
enum e { m = -200, n = -1, p = 0x7000 };
enum e ev = m, ew = n;
int r1, r2, r3, r4, r5;
void main(void)
{
    r1 = ev + 1;
    r2 = ev - ew;
    r3 = ev + ew;
    r4 = n + ev;
    r5 = p - ev;
}
/* expect ev: int = -200 */
/* expect ew: int = -1 */
/* expect r1: int = -199 */
/* expect r2: int = -199 */
/* expect r3: int = -201 */
/* expect r4: int = -201 */
/* expect r5: int = 0x7000 + 200 */
