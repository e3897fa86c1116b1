/* Special-function registers and their bits in both models: P0 and P1 (short direct area)
   and PM0 (from 0FF20H, reached absolutely) written with different values and read back
   whole and by bit; their bits as ?: arms, as operands beside bits of another register and
   beside bit variables, as conditions, and stored from bits. Every register is named by its
   own address (the object and the assembler source give the same code). */
#pragma sfr
bit b0, b1, t, cb;
unsigned char one = 1;
int r[12];
unsigned char w[3];
int n;
/* expect r: int[12] = {5, 2, 2, 0, 2, 1, 1, 0, 1, 1, 2, 1} */
/* expect w: unsigned char[3] = {7, 0, 0xF1} */
/* expect n: int = 31 */
/* expect cb: bit = 1 */
/* crun settings: default, a12+nc, a12+route, d16+route, b48+route, a12+nq+route, smdefault, a12+sm+nc, smoptions */
void main(void)
{
    b1 = one;
    t = one;
    P0 = 0x02;
    P1 = 0x05;
    PM0 = 0xF0;
    r[0] = P1;
    r[1] = P0;
    r[2] = P1.0 + P0.1;
    r[3] = P1.1 + P0.0;
    r[4] = (b1 ? P1.0 : P0.0) + t;
    r[5] = t + (b0 ? P1.0 : P0.0);
    r[6] = (P1.2 ? t : b0) - (P0.0 ? t : b0);
    r[7] = (b1 ? P1.1 : P1.0) & t;
    r[8] = (P1.0 ? P1.2 : P1.1) == t;
    r[9] = PM0.4 + PM0.3;
    r[10] = (b1 ? PM0.7 : PM0.0) + t;
    r[11] = (PM0.0 ? t : P0.1) ^ (b0 ? t : b0);
    n = 0;
    if (P1.0)
        n |= 1;
    if (!P1.1)
        n |= 2;
    if (P0.1)
        n |= 4;
    if (PM0.5)
        n |= 8;
    if (b1 ? P1.2 : P0.0)
        n |= 16;
    if (PM0.0 || P0.0)
        n |= 32;
    P1.1 = b1;
    cb = P1.1;
    P0.1 = b0;
    PM0.0 = t;
    w[0] = P1;
    w[1] = P0;
    w[2] = PM0;
}
