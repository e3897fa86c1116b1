/* Static model with -qe: unsigned-char indexes as [HL+B] operands while the value stored or
   added needs BC for a library division: the index byte moves aside and comes back before
   the access. */
char tab[20];
unsigned char i3 = 3, i5 = 5, d7 = 7;
unsigned u100 = 100, u9 = 9;
char r0, r1;
/* expect tab: char[20] = {0, 0, 0, 11, 0, 2} */
/* expect r0: char = 11 */
/* expect r1: char = 13 */
/* crun settings: a12+sm+qe, d16+sm+qe, b48+sm+qe, a12+sm+qe+asm, a12+sm+qe+nq, a12+sm+qe+cn, smoptions+qe, a12, d16 */
void main(void)
{
    tab[i3] = (char)(u100 / u9);
    tab[i5] = (char)(u100 % (unsigned)d7);
    r0 = tab[i3] + (char)(u100 / u9 - 11);
    r1 = tab[i3] + tab[i5 - 3] + (char)(u9 % 7);
}
