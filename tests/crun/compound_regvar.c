/* Compound assignments and increments on register variables (int and char locals of
   main): steps of the register, of its high byte, and the general forms. */
/* crun settings: default, smdefault */
int ir0, ir1, ir2, ir3, ir4;
char cr0, cr1, cr2;
int iv = 1000, is = 300;
char cv = 20, cs = 3;

void main(void)
{
    register int i;
    register char c;
    i = iv;
    i += 512;
    ir0 = i;
    i -= 3;
    ir1 = i;
    i += is;
    ir2 = i;
    i *= 3;
    ir3 = i;
    i++;
    ir4 = i;
    c = cv;
    c += 2;
    cr0 = c;
    c -= cs;
    cr1 = c;
    c *= cs;
    --c;
    cr2 = c;
}
/* expect ir0: int = 1512 */
/* expect ir1: int = 1509 */
/* expect ir2: int = 1809 */
/* expect ir3: int = 5427 */
/* expect ir4: int = 5428 */
/* expect cr0: char = 22 */
/* expect cr1: char = 19 */
/* expect cr2: char = 56 */
