/* A difference of long pointers (divided by 4 in the library) beside a long shift's result
   that waits in the library's argument words. */
unsigned long gaul[4] = {128UL, 3922315978UL, 2875235561UL, 1UL};
unsigned long *pul = gaul + 3;
long gal[4] = {5L, 6L, 7L, 8L};
long *pl = gal + 3;
unsigned char guc1 = 3;
int gk1 = 1;
char r0;
unsigned long r1;
long r2;
/* expect r0: char = 81 */
/* expect r1: unsigned long = 1313756756 */
/* expect r2: long = 144 */
/* expect pul: unsigned long * = &gaul + 16 */
/* crun settings: a12, a12+nc, a12+nc+nq, d16+nc, b48+nc */
void main(void)
{
    /* 3922315978 << 3 keeps 4E4E5650H: its low byte 50H ^ 1. */
    r0 = ((char)(gaul[gk1] << (guc1 & 31))) ^ ((pul++) - (gaul + 2));
    r1 = (gaul[gk1] << (guc1 & 31)) + (pul - gaul);
    r2 = (gal[gk1] << (guc1 & 31)) * (pl - gal);
}
