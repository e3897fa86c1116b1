/* An int in the frame plus (or minus) an unsigned char read through a moved pointer,
   (p - 1)[2]: the pointer reaches the byte through AX, before A takes the int's low byte. */
unsigned char gauc[4] = {1, 2, 52, 4};
unsigned char *puc = gauc + 1;
unsigned r0, r1, r2;
int r3;
/* expect r0: unsigned = 26535 */
/* expect r1: unsigned = 1052 */
/* expect r2: unsigned = 65484 */
/* expect r3: int = -50 */
/* crun settings: a12, a12+nc, a12+nc+nq, d16+nc, b48+nc, a12+sm+nc, a12+sm */
int f(unsigned p0, unsigned p1, int p2)
{
    unsigned vu = 26483u;
    vu += (puc - 1)[2];
    r0 = vu;
    p0 += (puc + 2)[-1];
    r1 = p0;
    p1 -= (puc - 1)[2];
    r2 = p1;
    p2 -= (puc - 1)[2];
    r3 = p2;
    return 0;
}
void main(void)
{
    f(1000u, 0u, 2);
}
