/* Two bit-fields of one array element indexed by a variable, in a function with automatics:
   the element's address is computed for each field in turn (+, |, ^, a product, a compare),
   with fields at bits 0-4, across the two bytes (5-10) and in the high byte (11-15). */
/* crun settings: default, a12+nc, d16+nc+nq, smdefault */
struct px { unsigned int lo : 5, mid : 6, hi : 5; } tab[3];
unsigned r[10];
int k = 1;

void f(int i)
{
    int a = 3;
    unsigned v;
    tab[i].lo = 1;
    tab[i].hi = 29;
    tab[i].mid = a;
    v = ((unsigned int)tab[i].lo << 8) + tab[i].hi;
    r[0] = v;
    v = ((unsigned int)tab[i].lo << 8) | tab[i].hi;
    r[1] = v;
    r[2] = tab[i].mid + tab[i].hi;
    r[3] = tab[i].lo | tab[i].hi;
    r[4] = tab[i].hi ^ tab[i].mid;
    r[5] = tab[i].mid * tab[i].hi;
    r[6] = tab[i].hi > tab[i].mid;
    r[7] = tab[i].hi - tab[i].lo;
    r[8] = tab[i].mid << 4;
    r[9] = (tab[i].hi & tab[i].mid) + a;
}

void main(void)
{
    tab[0].mid = 63;
    tab[2].lo = 31;
    f(k);
}
/* expect r: unsigned[10] = 0x011D, 0x011D, 32, 29, 30, 87, 1, 28, 48, 4 */
/* expect tab: unsigned[3] = 63 << 5, 1 | 3 << 5 | 29 << 11, 31 */
