/* Static model: relations of int, unsigned int, enumeration and pointer variables as
   0/1 values, at the sign boundaries 7FFFH/8000H and around 0 (signed compares inline or
   through iscmp, unsigned ones byte-pair wise). (part 6 of 6) */
int i_max = 32767, i_min = (-32767 - 1), i_m1 = (-1), i_0 = 0, i_1 = 1;
unsigned u_0 = 0x0, u_1 = 0x1, u_7f = 0x7fff, u_80 = 0x8000, u_ff = 0xffff;
enum E { EM2 = -2, EM1 = -1, EZ = 0, EP1 = 1, EBIG = 0x7FFF };
enum E e_m2 = EM2, e_m1 = EM1, e_0 = EZ, e_1 = EP1, e_big = EBIG;
char arr[4];
char *p0 = arr, *p3 = &arr[3], *pn;
unsigned char res[18];
/* expect res: unsigned char[18] = {0, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0} */
/* crun settings: a12+sm, a12+sm+qc, a12+sm+ncnl, a12+sm4+nq, d16+sm16, a12+sm+asm, smoptions, a12, d16 */
void main(void)
{
    res[0] = p3 == p0;
    res[1] = p3 != p0;
    res[2] = p0 < p0;
    res[3] = p0 > p0;
    res[4] = p0 <= p0;
    res[5] = p0 >= p0;
    res[6] = p0 == p0;
    res[7] = p0 != p0;
    res[8] = p0 == 0;
    res[9] = pn == 0;
    res[10] = pn != 0;
    res[11] = !pn;
    res[12] = !p0;
    res[13] = !i_0;
    res[14] = !i_min;
    res[15] = !u_80;
    res[16] = !e_0;
    res[17] = !e_m1;
}
