/* Frame variables at and past [hl+255] in frames of about 256 bytes: register-declared
   locals that stay in the frame beside parameters, chars and ints around the 255/256 border
   and the saved first parameter above them. Each is written and read back, and the
   parameters must keep their values (a char at HL+255 was written at HL+257, over the saved
   first parameter). */
/* crun settings: c32, c32+nq, c32+nj, c32+nc, c32+qw2, c32+asm, b48 */
char r1[6], r2[6];
int r3[6], r4[6], r5[6];

void f1(int p0)
{
    register char c1;
    char big[252];
    register int k;
    char c2;
    c1 = 11; c2 = 12; big[0] = 13; big[251] = 14; k = 0x1234;
    r1[0] = c1; r2[0] = c2 + big[0] + big[251]; r3[0] = k; r4[0] = p0;
}

void f2(int p0, int p1)
{
    char c1;
    register char c2;
    char big[254];
    int k;
    c1 = 21; c2 = 22; big[0] = 23; big[253] = 24; k = -2;
    r1[1] = c1; r2[1] = c2 + big[0] + big[253]; r3[1] = k; r4[1] = p0; r5[1] = p1;
}

void f3(char q, int p1)
{
    int w;
    char big[253];
    char c;
    w = 0x5AA5; big[0] = 1; big[252] = 2; c = q;
    r1[2] = c; r2[2] = big[0] + big[252]; r3[2] = w; r4[2] = p1;
}

void f4(int p0)
{
    register int k;
    char c1;
    char c2;
    char big[253];
    k = 0x4321; c1 = 31; c2 = 32; big[0] = 33; big[252] = 34;
    r1[3] = c1; r2[3] = c2 + big[0] + big[252]; r3[3] = k; r4[3] = p0;
}

void f5(long l, int p1)
{
    register char c1;
    int big[127];
    register int k;
    c1 = 41; big[0] = 42; big[126] = 43; k = 0x7FFF;
    r1[4] = c1; r2[4] = big[0] + big[126]; r3[4] = k; r4[4] = (int)l; r5[4] = p1;
}

/* A register local without parameters, first in the frame. */
void f6(void)
{
    register int k;
    char c1;
    char big[254];
    k = 0x3579; c1 = 51; big[0] = 52; big[253] = 53;
    r1[5] = c1; r2[5] = big[0] + big[253]; r3[5] = k;
}

/* expect r1: char[6] = 11, 21, -7, 31, 41, 51 */
/* expect r2: char[6] = 39, 69, 3, 99, 85, 105 */
/* expect r3: int[6] = 0x1234, -2, 0x5AA5, 0x4321, 0x7FFF, 0x3579 */
/* expect r4: int[6] = 0x0100, 0x0201, 0x0302, 0x0403, 0x0504 */
/* expect r5: int[6] = 0, 0x1202, 0, 0, 0x1405 */

void main(void)
{
    f1(0x0100);
    f2(0x0201, 0x1202);
    f3(-7, 0x0302);
    f4(0x0403);
    f5(0x76540504L, 0x1405);
    f6();
}
