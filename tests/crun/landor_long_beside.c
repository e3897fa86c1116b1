/* A long tested by || (its bytes or-ed in A) while the left operand of the operator around
   it waits in X: the value is moved out of AX before the decided 1 is set there (the test
   let A go and the branch's claim dropped X's owner with it, so 1 overwrote the value, or
   freeing the value's register stopped with C0104). */
/* crun settings: default, a12+nc, a12+ncnj, d16+nc+nq, b48+nc, a12+asm+nc */
long gl0 = 658617002L, gl5 = 5L;
unsigned long gul1 = 2205409402UL, gul0 = 0UL;
unsigned gu0 = 0u;
unsigned char r18, r19, r22;
long r23;
int gi0 = 0;
signed char gsc1 = -128;
unsigned char guc1 = 111;
long gl65535 = 65535L;
int r24;
int r20, r21;
/* expect r18: unsigned char = 0x94 */
/* expect r19: unsigned char = 0xFE */
/* expect r20: int = 6 */
/* expect r21: int = -1 */
/* expect r22: unsigned char = 1 */
/* expect r23: long = -1 */
/* expect r24: int = -1 */
void locals(void)
{
    long vl = gl5;
    unsigned long *p = &gul0;
    r19 = (((signed char)(gl5 < gul1)) - ((vl || gu0) + (gl0 - gl0 + 2)));
    r20 = ((signed char)(gl0 < gl5) + 5) + (*p || vl);
    r21 = ((signed char)(gl0 >= gl5) - 1) - (gul0 || *p || vl);
}

void main(void)
{
    r18 = (((signed char)(gl0 > gul1)) - ((gul1 || gu0) + (193UL + gl0)));
    r22 = ((signed char)(gl5 < gl0) - (gul0 && gl5)) - 1 + (gul0 || gl5 != 0);
    r23 = (((signed char)(gl5 < gl0)) + ((gul0 || gl5) - (gl0 - gl0 + 3)));
    r24 = (((signed char)((-18978) == gi0)) - ((0UL - guc1) || (gl65535 && gsc1)));
    locals();
}
