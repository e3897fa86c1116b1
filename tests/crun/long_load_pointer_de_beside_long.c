/* A long read through a pointer that moved into DE while a long result waited in AX:BC (a
   library shift's value brought back from the argument area): the load claimed nothing, so
   the value overwrote the waiting long. The inline forms of a long plus or minus a small
   constant load their left side this way. */
/* crun settings: default, a12+nc, d16+nc, b48+nc, a12+nc+nq, a12+asm+nc */
unsigned char uc = 3, gauc[4] = {189, 131, 255, 0}, *puc = gauc + 1;
int gi1 = 127;
long gl0 = 65535L;
unsigned long gul0 = 3967305243UL;
unsigned long gaul[4] = {4268464530UL, 2UL, 2091824524UL, 1UL};
unsigned long *pul = gaul + 3, *qul = &gul0;
char r0;
unsigned long r1, r2;
/* expect r0: char = 0 */
/* expect r1: unsigned long = 327662062 */
/* expect r2: unsigned long = 4034414109 */
void main(void) {
    r0 = ((((*pul) << ((-73) & 31)) << ((*puc) & 31)) >= (((++gl0), (*qul)) - (gi1 || 2UL)));
    r1 = ((*pul) << uc) - ((*qul) - (gi1 || 2UL));
    r2 = ((*pul) << ((*puc) & 31) + 23) + ((*qul) + (gi1 || 2UL) + 1);
}
