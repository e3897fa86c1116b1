/* A long left in the run-time argument area (a library operation's result) stored to a
   static object by the library's store routines goes on being used: the value stays in the
   area, which the store leaves as it was. */
/* crun settings: default, a12+nc+ql3, a12+nc+ql4, d16+nc+ql3 */
char gc0 = 32;
char gac[4] = {-1, -111, 0, 124};
char *pc = gac + 3, *qc = &gc0;
unsigned char gauc[4] = {128, 0, 201, 15};
unsigned long gul0 = 65535UL, gul1 = 3UL;
long gl0 = -7L, gl1 = 100000L, gl2;
int gi0, gi1;
long r1, r2, r3, r4;
unsigned long r5;

void main(void)
{
    gi0 = ((gul0 -= gauc[0]) % ((*qc) |= (*pc)));
    r1 = gul0 % 124;
    r2 = (gl2 = gl0 * gl1) + 1;
    r3 = gl2;
    r4 = (gl0 = gl1 / gl0) - gl1;
    r5 = (gul1 <<= gauc[3]) | 1UL;
    gi1 = (int)(gl1 = gl1 % 65536L);
}

/* expect gi0: int = 59 */
/* expect gul0: unsigned long = 65407 */
/* expect r1: long = 59 */
/* expect r2: long = -699999 */
/* expect r3: long = -700000 */
/* expect gl2: long = -700000 */
/* expect r4: long = -114285 */
/* expect gl0: long = -14285 */
/* expect r5: unsigned long = 0x18001 */
/* expect gul1: unsigned long = 0x18000 */
/* expect gl1: long = 34464 */
/* expect gi1: int = -31072 */
