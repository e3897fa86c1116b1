/* A long in memory plus or minus a constant whose low word is 0 adds to its high word only;
   the sum in registers no longer keeps the variable's frame offset or displacement as an
   offset of its own (a conversion of the sum stopped with C0101 "cg_cast: Illegal offset"). */
/* crun settings: default, a12+nc, d16+nc+nq, b48+nc, a12+asm+nc */
long gl1 = 65535L, gl2 = -3L;
long f19, f20, f21, f23;
int f22;
unsigned long f24;
long arr[3] = {1L, 2L, 0x12345678L};
long calc(long pl)
{
    long pad = 1L, vl = gl1;
    long *p = &arr[2];
    f19 = (vl + (-2147483647L - 1));
    f20 = (pl - 0x30000L);
    f22 = (int)(vl + 0x20000L) + (int)(pad - 0x10000L);
    f23 = (*p + 0x10000L) >> 4;
    f24 = (unsigned long)(arr[1] - 0x70000L) / 3u;
    return (vl - 0x10000L) * 2;
}
void main(void)
{
    f21 = calc(gl2);
}
/* expect f19: long = 65535 - 2147483648 */
/* expect f20: long = -3 - 0x30000 */
/* expect f21: long = -2 */
/* expect f22: int = -1 + 1 */
/* expect f23: long = 0x12355678 >> 4 */
/* expect f24: unsigned long = (0x100000000 + 2 - 0x70000) / 3 */
