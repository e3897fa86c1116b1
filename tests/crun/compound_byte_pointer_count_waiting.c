/* int += unsigned char read through a pointer, the int on the frame, as the value of a shift
   whose variable count was computed first and waits in E: moving the byte's pointer into DE
   put the count in A, and the int's low byte was then loaded over it (C0104 "freereg:
   Illegal register" at the shift, or a wrong count). */
/* crun settings: default, a12+nc, d16+nc, b48+nc, a12+nc+nq, a12+ncnj, a12+asm+nc */
unsigned gu0 = 5;
unsigned char guc1 = 3, gauc[2] = {7, 9}, *puc = gauc;
char gac[4] = {1, 2, 3, 4};
unsigned r0;
unsigned char r1;
unsigned r2;
int r3;
/* expect r0: unsigned = 38810 */
/* expect r1: unsigned char = 3 */
/* expect r2: unsigned = 42470 */
/* expect r3: int = 9 */
int calc(unsigned p0, int p1, int p2) {
    unsigned vu = 42463u;
    char *lp = gac + 1;
    r0 = (gu0 >> p0) + ((vu += *puc) << p1);
    vu -= 7;
    r1 = ((gu0 | guc1) >> ((+p0) & 15)) + ((vu += puc[0]) << ((gac - (2 + lp)) & 15));
    r2 = vu;
    return p1 + p2 + (gu0 >> p0) + *lp;
}
void main(void) {
    r3 = calc(1, 2, 3);
}
