/* Static model: array elements read and written through constant, unsigned-char and int
   indexes (with -qe the unsigned-char ones through [HL+B]; with -QW2 those of short-direct
   arrays by the short-area form). */
char tab[140];
int itab[40];
sreg char sa[100];
sreg int sw[30];
char s0, s1;
int sw0, sw1;
unsigned char x0 = 0, x1 = 1, x7f = 0x7F, xff = 0xFF;
int n1 = 1, n300 = 300;
char t0, t1, t2, t3, t4;
int it0, it1, it2, it3;
/* expect t0: char = 3 */
/* expect t1: char = 0x7F */
/* expect t2: char = -1 */
/* expect t3: char = 9 */
/* expect t4: char = -2 */
/* expect it0: int = 0x1234 */
/* expect it1: int = -5 */
/* expect it2: int = 12 */
/* expect it3: int = -32767 */
/* expect s0: char = -3 */
/* expect s1: char = 99 */
/* expect sw0: int = 0x7FFF */
/* expect sw1: int = -2 */
/* Static model only: beside the normal model's run-time words the short-direct arrays do not fit
   (the linker refuses the data segment). */
/* crun settings: a12+sm, d16+sm, b48+sm, a12+sm+qe, a12+sm+qw2, a12+sm+nc, a12+sm+cn, a12+sm+nq, smoptions */
void main(void)
{
    tab[3] = 3;
    tab[x7f] = 0x7F;
    tab[0x80] = -1;
    tab[139] = 9;
    tab[xff - 120] = -2;
    itab[0] = 0x1234;
    itab[n1 + 38] = -5;
    itab[12] = 12;
    itab[x7f - 100] = -32767;
    t0 = tab[x1 + 2];
    t1 = tab[x7f];
    t2 = tab[xff - 0x7F];
    t3 = tab[n300 - 161];
    t4 = tab[135];
    it0 = itab[x0];
    it1 = itab[n1 + 38];
    it2 = *(itab + 12);
    it3 = itab[27];
    sa[x7f - 30] = -3;
    sa[xff - 156] = 99;
    sw[x1] = 0x7FFF;
    sw[x7f - 98] = -2;
    s0 = sa[97];
    s1 = sa[x7f - 28];
    sw0 = sw[x1];
    sw1 = sw[29];
}
