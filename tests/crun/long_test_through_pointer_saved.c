/* A long tested through a pointer while a long value waits in AX:BC and HL is the frame
   pointer: the waiting value is saved below HL's save, so both come back where they were
   (the locals read after it are the check). */
char gc0 = 0, gc1 = 1;
long gl0 = 1734593366L;
unsigned long gul1 = 726519158UL, gul2 = 0UL;
unsigned long *qul = &gul1, *zul = &gul2;
int gfi = 255;
int r0, r1, r4, r5;
long r2, r3;
/* expect r0: int = 0 */
/* expect r1: int = 1 */
/* expect r2: long = 1734593367 */
/* expect r3: long = 5 */
/* expect r4: int = -4696 */
/* expect r5: int = 33 */
/* crun settings: a12, a12+nc, a12+nc+nq, d16+nc, b48+nc, a12+ncnj */
int f(long p1)
{
    long vl = -1590990778L;
    int la[4] = {-4696, 11, 22, 33};
    r0 = ((vl ? gl0 : p1) | ((*qul) || gfi)) && gc0;
    r1 = ((vl ? gl0 : p1) | ((*zul) || gfi)) && gc1;
    r2 = (vl ? gl0 : p1) | ((*qul) || gfi);
    r3 = (vl ? p1 : gl0) | ((*zul) && gfi);
    r4 = la[0];
    r5 = la[3];
    return 0;
}
void main(void)
{
    f(5L);
}
