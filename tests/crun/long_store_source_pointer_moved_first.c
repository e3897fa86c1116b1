/* A long read through one pointer and stored through another while HL holds a register
   variable (not the frame pointer) and a shift count waits in E: moving the value's pointer
   into DE put the count in A, and the load's AX:BC claim pushed it above the destination's
   pointer, which the store then took from the value's low word (the function ran off). */
/* crun settings: default, a12+nc, d16+nc, b48+nc, a12+nc+nq, a12+asm+nc */
long gl1 = 256L;
unsigned long gul0 = 256UL, gul1 = 4290772992UL;
long *ql = &gl1;
unsigned long *qul = &gul0;
int gvi = 6864;
unsigned r0;
int r1;
/* expect r0: unsigned = 1 */
/* expect r1: int = 6864 */
/* expect gl1: long = 256 */
void in_registers(void) {
    int vi = gvi;
    r0 = ((gul0 - gul1) > ((*ql) = (*qul))) << (vi & 15);
    r1 = vi;
}
void main(void) {
    gl1 = 1;
    in_registers();
}
