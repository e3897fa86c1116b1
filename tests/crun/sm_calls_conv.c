/* Static model: the __mxcall convention (two arguments in A/AX and E/DE, results in C and
   BC, DE kept for the caller; a bit result is refused by the front end, 704), called
   directly, through a pointer and with calls in its arguments, and __flashf functions (one
   argument in A or AX). */
/* crun settings: a12+sm, a12+sm+nc, a12+sm16, d16+sm, b48+sm, a12+sm+nq, a12+sm+asm, a12, smoptions */
int r_mx, r_mx1, r_mxp, r_mxn;
char r_mxc;
unsigned char r_mxu;
int r_ff;
unsigned char r_ffc;

__mxcall int mx(int a, int b) { return a - b; }
__mxcall int mx1(int a) { return a + 1; }
__mxcall char mxc(char a, char b) { return a - b; }
__mxcall unsigned char mxu(unsigned char a, int b) { return (unsigned char)(a + b); }
__mxcall int (*mxp)(int, int) = mx;
__flashf int ff(int a) { return a * 2; }
__flashf unsigned char ffc(unsigned char c) { return (unsigned char)~c; }

void main(void)
{
    r_mx = mx(1000, 1);
    r_mx1 = mx1(-1);
    r_mxc = mxc('z', 25);
    r_mxu = mxu(0xF0, 0x20);
    r_mxp = mxp(5, 7);
    r_mxn = mx(mx1(10), mx(3, 1));
    r_ff = ff(0x1234);
    r_ffc = ffc(0x0F);
}
/* expect r_mx: int = 999 */
/* expect r_mx1: int = 0 */
/* expect r_mxc: char = 'z' - 25 */
/* expect r_mxu: unsigned char = 0x10 */
/* expect r_mxp: int = -2 */
/* expect r_mxn: int = 9 */
/* expect r_ff: int = 0x2468 */
/* expect r_ffc: unsigned char = 0xF0 */
