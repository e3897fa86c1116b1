/* The second operand of && or || a byte behind a pointer, loaded while every pair is taken:
   the pair its pointer takes is saved and brought back before the branch, so that the path
   that skips the load does not pop what it never pushed. */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc */
char gc0 = (char)-89, gz = 0;
int gi0 = 75;
unsigned long gul1 = 2881954552UL;
char *qc = &gc0, *qz = &gz;
long r_l[4];

unsigned long calc(int p0)
{
    long la[2] = {1L, 2L};
    r_l[0] = ((--gi0) - ((gc0 || (*qc)) << ((--gul1) & 15)));
    r_l[1] = ((gi0++) - ((gz || (*qc)) << ((gul1--) & 15)));
    r_l[2] = ((--gi0) - ((gc0 && (*qz)) << ((--gul1) & 15)));
    r_l[3] = ((gi0 + 1) - ((gz && (*qc)) << ((++gul1) & 15)));
    return la[p0 & 1];
}

void main(void)
{
    calc(1);
}
/* expect r_l: long[4] = {74 - 128, 74 - 128, 74, 75} */
/* expect gi0: int = 74 */
/* expect gul1: unsigned long = 2881954550 */
