/* A value waiting in a pair that an operation claims, with every other pair busy or held by
   a parameter kept in a register: the value waits on the stack (it was refused with E0105).
   The expressions come from random programs; byte parameters stay in registers. */
/* crun settings: a12+sm+nc, a12+sm0+nc, a12+sm+nc+nq, d16+sm+nc, a12+nc */
char gc1 = 5, gc2 = 7;
unsigned char guc1 = 7, guc2 = 9;
unsigned gu0 = 1000, gu1 = 3, gu2 = 40000u;
int vi = 9, gi1 = 1;
int r_rem, r_sub, f_div;
unsigned char r_and;

/* expect r_rem: int = 0 */
/* expect r_sub: int = 255 + 3 - ((300 ^ 1000) % 49) */
/* expect r_and: unsigned char = ((40000 - 2) & (20 / (1 | 9))) */
/* expect gc1: char = 4 */
/* expect guc2: unsigned char = 8 */

void div_in_and(unsigned char p2) {
    r_rem = (gu0 ^ vi) % (p2 && (guc1 / gc1));
}

void rem_in_sub(unsigned char p0, unsigned p1, unsigned p2) {
    unsigned char vuc = 3;
    r_sub = (((gi1 ? 255u : p1) + ((gc1--), vuc)) - ((p1 ^ gu0) % (gu1 = (char)49)));
}

void div_assign(unsigned char p0, char p1, char p2) {
    unsigned char vuc = 20;
    unsigned vu = 1;
    r_and = (((vu ? gu2 : gc2) - ((guc2--), p2)) & (vuc /= (p1 | vi)));
}

void main(void) {
    div_in_and(3);
    rem_in_sub(0, 300, 0);
    div_assign(0, 1, 2);
}
