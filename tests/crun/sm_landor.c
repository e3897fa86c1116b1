/* Static model: && and || as values with side effects in both operands (the right one
   evaluated only when the left does not decide), constants that decide on either side,
   every operand class (int, unsigned, char, unsigned char, bit, pointer, relation, !);
   bits of a short-direct byte as conditions;
   ?: of every type with conditions of each class; a value held in a register while the
   right operand (a run-time compare) moves it, read after the left operand jumped. */
int i0 = 0, i1 = 1, im = -1;
unsigned u8 = 0x8000;
signed char c0 = 0, cm = -1;
unsigned char uc0 = 0, uc255 = 255;
bit b0, b1;
struct F { unsigned char f1 : 1; unsigned char f0 : 1; } mf;
sreg struct F sf;
sreg unsigned char sbb = 0x04;
char *p0, *p1 = (char *)&c0;
int n;
int r[26];
int n_at[8];
int ci, ci2, ci3, ci4, ci5, ci6, ci7, ci8;
unsigned cu;
signed char cc;
unsigned char cuc;
bit cb, cb2;
char *cp;
unsigned char one = 1;
/* expect r: int[26] = {0, 0, 1, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0} */
/* expect n_at: int[8] = {0, 1, 1, 2, 4, 5, 5, 6} */
/* expect ci: int = -1 */
/* expect ci2: int = 2 */
/* expect ci3: int = 10 */
/* expect ci4: int = 2 */
/* expect ci5: int = -1 */
/* expect ci6: int = 7 */
/* expect ci7: int = 11 */
/* expect ci8: int = 13 */
/* expect cu: unsigned = 0x8000 */
/* expect cc: signed char = -1 */
/* expect cuc: unsigned char = 255 */
/* expect cb: bit = 0 */
/* expect cb2: bit = 1 */
/* expect cp: char * = &c0 */
/* crun settings: a12+sm, a12+sm+qc, a12+sm+nc, a12+sm+ncnl, a12+sm4+nq, d16+sm16, a12+sm+asm, smoptions, default, a12+nc, d16+nc */
void main(void)
{
    b1 = one;
    sf.f1 = 1;
    mf.f0 = 1;
    n = 0;
    r[0] = i0 && n++;
    n_at[0] = n;
    r[1] = i1 && n++;
    n_at[1] = n;
    r[2] = i1 || n++;
    n_at[2] = n;
    r[3] = i0 || n++;
    n_at[3] = n;
    r[4] = (n++, i1) && (n++, cm);
    n_at[4] = n;
    r[5] = n++ && 0;
    n_at[5] = n;
    r[6] = 1 || n++;
    r[7] = 0 || uc255;
    r[8] = 0 && n++;
    n_at[6] = n;
    r[9] = c0 || uc0;
    r[10] = b1 && b0;
    r[11] = b0 || b1;
    r[12] = cm && uc255;
    r[13] = u8 && p1;
    r[14] = p0 || i0;
    r[15] = (i1 > im) || (n++ == 0);
    r[16] = !(i0 || c0) && !b0;
    r[17] = i1 && i1 && c0 && uc255;
    r[18] = i0 || c0 || b0 || uc255;
    r[19] = sf.f0 || mf.f1;
    r[20] = sf.f1 && mf.f0;
    r[21] = (im < i0) && (u8 < 0x7FFF);
    r[22] = n++ || 1;
    n_at[7] = n;
    r[23] = (cm < 0) && (uc255 > 254) && (b1 == 1);
    r[24] = (i1 ? 0 : 1) != (((i1 && im) || (uc255 >= im)) && ((i1 && uc255) != (uc0 != u8)));
    r[25] = (i0 ? 1 : 0) != (((i0 || c0) && (cm < c0)) || ((i1 && uc255) != (uc0 != u8)));
    ci = i1 ? im : i0;
    ci2 = i0 ? 1 : i1 ? 2 : 3;
    ci3 = (i1 > im) ? 10 : 20;
    ci4 = (i1 && c0) ? 1 : 2;
    ci5 = b0 ? 1 : (uc0 ? 2 : -1);
    ci6 = (p0 || sf.f1) ? 7 : 8;
    ci7 = sbb.2 ? 11 : 12;
    ci8 = !sbb.3 ? 13 : 14;
    cu = i0 ? 1u : u8;
    cc = cm ? cm : c0;
    cuc = uc0 ? 1 : uc255;
    cb = b1 ? b0 : b1;
    cb2 = !b0 ? b1 : b0;
    cp = i1 ? p1 : p0;
}
