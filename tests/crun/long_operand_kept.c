/* A long that is an operand of the operation being generated stays out of the spill; when
   another value needs its AX or DE, the long slides into the other register long (AX:BC and
   BC:DE share BC), takes a word from AX by one exchange, or waits in a free argument area.
   A long spilled while the other operand was computed comes back before the operator's type
   rules read it, the values that took its registers meanwhile making room. Each of these
   stopped with E0105 "Register needed for the expression is in use" (or, once past that,
   read the other operand's value as its own). Most functions have parameters so that HL is
   the frame pointer. */
/* crun settings: default, a12+nc, d16+nc, b48+nc, a12+nc+nq, a12+nc+cn, a12+asm+nc */
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; long fl; unsigned long ful; };
struct rec gs = {2, 28, 31440, 6606u, 127L, 65536UL}, *ps = &gs;
char gac[4] = {127, -1, -27, 90};
unsigned char gauc[4] = {138, 249, 139, 170}, *puc = gauc;
unsigned char guc0 = 9, guc1 = 255, gk0 = 1;
char gc0 = -50, gc1 = -78, gc3 = -115, *qc = &gc3;
int gk1 = 1, gi0 = 100, gi1 = 100, gi3 = 3;
int gai[4] = {-26541, 0, -1, 0}, *pi = gai + 1, *qi = &gi0, *pi3 = &gi1;
unsigned gu0 = 40000u, gau[2] = {1u, 17608u};
long gl1 = 957691426L, *ql = &gl1, gfl = 0x1234L;
unsigned long gul0 = 3188618602UL, gul1 = 127UL, *qul = &gul1;
long gal[4] = {-393145355L, 127L, -438636146L, 34650012L}, *pl = gal + 3;
unsigned long gaul[4] = {177885764UL, 2289131273UL, 40UL, 3856870836UL};
unsigned long *pul = gaul + 3, *pul2 = gaul + 2;
unsigned long gaul2[2] = {907828718UL, 1UL};
char r10, r11, r14, r12, r4, r6, r7;
char *pc = gac + 3;
long gfl2 = 127L;
unsigned long gaul3[2] = {5UL, 2289131273UL};
unsigned char r0, r41;
int r35;
void slide_out_of_ax(long p0, unsigned p1)
{
    r10 = (gi3 ^ ((++gs.fl) ^ (--gaul[gk1])));
}
void spilled_left(long p0)
{
    r11 = ((pc == (pc - 2)) ^ ((++gfl2) ^ (--gaul3[gk0])));
}
void slide_modulo(char p0, int p1)
{
    unsigned vu = 0u;
    long vl = (-1L);
    r14 = (((--gac[0]), (p0 ^ vu)) + ((++vl) % (+gaul2[gk0])));
}
void exchange_pointer(long p0, int p1)
{
    r0 = (((!43024UL) || (+gul0)) * (((*qc) ? (*qul) : 38883UL) > (*pi3)));
}
void area_compare(long p0, unsigned long p1)
{
    r41 = (((--pi) - (&gai[0])) <= ((gc0 ? gaul[gk0] : (-139L)) == (pul - 1)[-2]));
}
void area_divide(unsigned long p0, char p1)
{
    r12 = ((gc1 = (gac + 1)[2]) >= ((ps->fc ? gu0 : gul1) / gal[(gc0) & 3]));
}
void area_add(unsigned long p0, unsigned char p1)
{
    r4 = (((puc + 1) != gauc) & ((ps->fu ? (*pl) : pul[2]) + gauc[(guc0) & 3]));
}
char conditional_return(unsigned char p0, long p1)
{
    int vi = (-29291);
    return ((-(p0 ? gau[gk1] : (*ql))) ^ (((*qc) & gfl) | (++vi)));
}
void main(void)
{
    slide_out_of_ax(1L, 2u);
    spilled_left(14L);
    slide_modulo(-5, 3);
    exchange_pointer(4L, 5);
    area_compare(6L, 7UL);
    area_divide(8UL, 9);
    area_add(10UL, 11);
    r6 = conditional_return(1, 12L);
    r7 = conditional_return(0, 13L);
    r35 = ((((int)guc1++) << 6u) / ((gul1 ? (*qi) : gu0) - (*pul2)));
}
/* expect r10: char = -117 */
/* expect gs: {char, unsigned char, int, unsigned, long, unsigned long} = {2, 28, 31440, 6606, 128, 65536} */
/* expect gaul: unsigned long[4] = {177885764, 2289131272, 40, 3856870836} */
/* expect r11: char = -120 */
/* expect r14: char = -5 */
/* expect gac: char[4] = {126, -1, -27, 90} */
/* expect r0: unsigned char = 1 */
/* expect r41: unsigned char = 1 */
/* expect r12: char = 1 */
/* expect gc1: char = 90 */
/* expect r4: char = 1 */
/* expect r6: char = -82 */
/* expect r7: char = 72 */
/* expect r35: int = 16320 / 60 */
/* expect guc1: unsigned char = 0 */
