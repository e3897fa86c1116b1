/* An int constant minus a word read through DE, computed in HL while a long library result
   waits in AX:BC: the bytes from memory come through A, so the long's low word leaves AX
   first. */
unsigned char guc1 = (unsigned char)148;
unsigned long gul0 = 1277547546UL;
unsigned long gulm = 4294967295UL;
int gai[4] = {9597, (-1868), 20182, 9596};
int *pi = gai;
unsigned long r0, r1, r2;
int r3;
/* expect r0: unsigned long = 1 */
/* expect r1: unsigned long = 9531 */
/* expect r2: unsigned long = 4294957996 */
/* expect r3: int = 1 */
/* crun settings: a12+nc, a12+nc+nq, d16+nc, b48+nc, a12+asm+nc */
void main(void)
{
    r0 = ((guc1 / gul0) + gulm) / (65 - pi[0]);
    r1 = ((guc1 / gul0) + gulm) - (65 - pi[0]);
    r2 = ((gulm / gul0) * gulm) + (300 - pi[0]);
    r3 = (((guc1 / gul0) ^ (-1)) / (65 - pi[0]));
}
