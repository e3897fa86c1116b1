/* An unsigned bit-field meets an int as unsigned int whatever its width: a field that fits a
   byte is still computed in 16 bits (f - 5 wraps to 0xFFFE, never compares below 0, halves
   to 0x7FFF), through a global, an automatic, a pointer and an element indexed by a
   variable; wider fields the same; compares with negative constants and int variables are
   unsigned ones. Without char arithmetic (the c letter keeps byte fields in bytes). */
/* crun settings: a12+nc, a12+nq, a12+ncnj, d16+nc, b48+nc, a12+asm+nc, a12+sm+nc, a12+sm+nc+nq, a12+sm+nc+asm, d16+sm+nc */
struct nib { unsigned int lo : 4; unsigned int hi : 12; } n = { 3, 100 };
struct nib tab[3] = { { 1, 2 }, { 3, 100 }, { 5, 6 } };
struct nib *np = &n;
int minus = -1, five = 5;
unsigned r[8], s[8], t[8], w[6];

void via_auto(int k)
{
    struct nib a;
    a.lo = 3;
    a.hi = 100;
    s[0] = a.lo - 5;
    s[1] = (a.lo - 5) >> 1;
    s[2] = a.lo - 5 < 0;
    s[3] = (a.lo - 5) / 2;
    s[4] = a.lo - five;
    s[5] = a.hi - 200 < 0;
    s[6] = (a.hi - 101) % 10;
    s[7] = a.lo < minus;
    t[0] = tab[k].lo - 5;
    t[1] = (tab[k].lo - 5) >> 1;
    t[2] = tab[k].lo - 5 < 0;
    t[3] = (tab[k].lo - 5) / 2;
    t[4] = tab[k].lo * -1;
    t[5] = tab[k].hi - 200 < 0;
    t[6] = -tab[k].lo;
    t[7] = tab[k].lo - five > 3;
}

void main(void)
{
    r[0] = n.lo - 5;
    r[1] = (n.lo - 5) >> 1;
    r[2] = n.lo - 5 < 0;
    r[3] = (n.lo - 5) / 2;
    r[4] = n.lo + minus;
    r[5] = n.hi - 200 < 0;
    r[6] = (n.hi - 200) / 2;
    r[7] = ~n.lo;
    w[0] = np->lo - 5;
    w[1] = (np->lo - 5) >> 1;
    w[2] = np->lo - 5 < 0;
    w[3] = (np->lo - 5) / 2;
    w[4] = np->lo > minus;
    w[5] = (np->hi - five) % 7;
    via_auto(1);
}
/* expect r: unsigned[8] = 0xFFFE, 0x7FFF, 0, 0x7FFF, 2, 0, 0x7FCE, 0xFFFC */
/* expect s: unsigned[8] = 0xFFFE, 0x7FFF, 0, 0x7FFF, 0xFFFE, 0, 0xFFFF % 10, 1 */
/* expect t: unsigned[8] = 0xFFFE, 0x7FFF, 0, 0x7FFF, 0xFFFD, 0, 0xFFFD, 1 */
/* expect w: unsigned[6] = 0xFFFE, 0x7FFF, 0, 0x7FFF, 0, 95 % 7 */
