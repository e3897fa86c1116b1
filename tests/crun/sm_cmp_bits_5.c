/* Static model: relations of bits, one-bit fields in the short direct area and in
   static memory, bits of a short-direct byte, with each other and with the constants 0
   and 1 (decided at compile time where the constant fixes the result); ! of each. (part 5 of 5) */
bit b0, b1;
struct F { unsigned char f1 : 1; unsigned char f0 : 1; unsigned char f3 : 3; };
sreg struct F sf;
struct F mf;
sreg unsigned char sb;
unsigned char one = 1;
unsigned char res[15];
/* expect res: unsigned char[15] = {0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 1} */
/* crun settings: a12+sm, a12+sm+qc, a12+sm+nc, a12+sm4+nq, d16+sm16, a12+sm+asm, smoptions, a12, d16 */
void main(void)
{
    b0 = 0;
    b1 = one;
    sf.f1 = 1;
    sf.f0 = 0;
    sf.f3 = 5;
    mf.f1 = 1;
    mf.f0 = 0;
    sb = 0x12;
    res[0] = 1 < sb.2;
    res[1] = sb.2 > 1;
    res[2] = 1 > sb.2;
    res[3] = sb.2 <= 1;
    res[4] = 1 <= sb.2;
    res[5] = sb.2 >= 1;
    res[6] = 1 >= sb.2;
    res[7] = sb.2 == 1;
    res[8] = 1 == sb.2;
    res[9] = sb.2 != 1;
    res[10] = 1 != sb.2;
    res[11] = !sb.2;
    res[12] = sf.f3 == 5;
    res[13] = sf.f3 < 5;
    res[14] = sf.f3 > 4;
}
