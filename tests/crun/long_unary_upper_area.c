/* A long library operator of one operand (negation, complement) whose operand waits in the
   upper argument area while another value, the right side already computed, waits in the
   lower one: the waiting value leaves before the operand is copied over it. The operand is
   a compound assignment through a pointer, the waiting value a library remainder. */
/* crun settings: default, a12+nc, a12+nc+route */
int gi0 = -19656;
int gi1 = 256;
unsigned gu0 = 2u;
unsigned long gul1 = 32767UL;
unsigned long gul2 = 32767UL;
long gal[4] = {528077569L, 0L, 1L, 32768L};
unsigned char gk0 = 2;
long r[3];
char rc;

void main(void)
{
    r[0] = (~(gal[gk0] += gu0)) + (gul2 % gi1);
    r[1] = (-(gal[gk0] += gu0)) + (gul2 % gi1);
    r[2] = (-(gal[1] -= gu0)) + (gul2 % gi1);
    rc = (-(gal[gk0] += gu0)) + ((gul1 %= gi1) | (gi0 /= 32517UL));
}
/* expect r: long[3] = {~3L + 255, -5 + 255, 2 + 255} */
/* expect rc: char = (-7 + 1023) & 255 */
/* expect gal: long[4] = {528077569, -2, 7, 32768} */
/* expect gul1: unsigned long = 255 */
/* expect gi0: int = 1011 */
