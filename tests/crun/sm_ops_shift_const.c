/* Static model: shifts of int, unsigned, char and unsigned char by every constant count
   0-15 (0-7 for bytes), left and right, signed and not. */
int iv = -28107;  /* 0x9235 */
unsigned uv = 0x9235;
char cv = -75;  /* 0xB5 */
unsigned char ucv = 0xB5;
unsigned char n;
int il[16];
int ir[16];
unsigned ul[16];
unsigned ur[16];
char cl[8], cr[8];
unsigned char ucl[8], ucr[8];
/* expect il: int[16] = {-28107, 9322, 18644, -28248, 9040, 18080, -29376, 6784, 13568, 27136, -11264, -22528, 20480, -24576, 16384, -32768} */
/* expect ir: int[16] = {-28107, -14054, -7027, -3514, -1757, -879, -440, -220, -110, -55, -28, -14, -7, -4, -2, -1} */
/* expect ul: unsigned[16] = {37429, 9322, 18644, 37288, 9040, 18080, 36160, 6784, 13568, 27136, 54272, 43008, 20480, 40960, 16384, 32768} */
/* expect ur: unsigned[16] = {37429, 18714, 9357, 4678, 2339, 1169, 584, 292, 146, 73, 36, 18, 9, 4, 2, 1} */
/* expect cl: char[8] = {-75, 106, -44, -88, 80, -96, 64, -128} */
/* expect cr: char[8] = {-75, -38, -19, -10, -5, -3, -2, -1} */
/* expect ucl: unsigned char[8] = {181, 106, 212, 168, 80, 160, 64, 128} */
/* expect ucr: unsigned char[8] = {181, 90, 45, 22, 11, 5, 2, 1} */
/* crun settings: a12+sm, a12+sm+nc, d16+sm, b48+sm, a12+sm+ql3, a12+sm+ql4, a12+sm+cn, a12+sm+nq, smoptions, a12, d16 */
void main(void)
{
    il[0] = iv << 0;
    ir[0] = iv >> 0;
    ul[0] = uv << 0;
    ur[0] = uv >> 0;
    il[1] = iv << 1;
    ir[1] = iv >> 1;
    ul[1] = uv << 1;
    ur[1] = uv >> 1;
    il[2] = iv << 2;
    ir[2] = iv >> 2;
    ul[2] = uv << 2;
    ur[2] = uv >> 2;
    il[3] = iv << 3;
    ir[3] = iv >> 3;
    ul[3] = uv << 3;
    ur[3] = uv >> 3;
    il[4] = iv << 4;
    ir[4] = iv >> 4;
    ul[4] = uv << 4;
    ur[4] = uv >> 4;
    il[5] = iv << 5;
    ir[5] = iv >> 5;
    ul[5] = uv << 5;
    ur[5] = uv >> 5;
    il[6] = iv << 6;
    ir[6] = iv >> 6;
    ul[6] = uv << 6;
    ur[6] = uv >> 6;
    il[7] = iv << 7;
    ir[7] = iv >> 7;
    ul[7] = uv << 7;
    ur[7] = uv >> 7;
    il[8] = iv << 8;
    ir[8] = iv >> 8;
    ul[8] = uv << 8;
    ur[8] = uv >> 8;
    il[9] = iv << 9;
    ir[9] = iv >> 9;
    ul[9] = uv << 9;
    ur[9] = uv >> 9;
    il[10] = iv << 10;
    ir[10] = iv >> 10;
    ul[10] = uv << 10;
    ur[10] = uv >> 10;
    il[11] = iv << 11;
    ir[11] = iv >> 11;
    ul[11] = uv << 11;
    ur[11] = uv >> 11;
    il[12] = iv << 12;
    ir[12] = iv >> 12;
    ul[12] = uv << 12;
    ur[12] = uv >> 12;
    il[13] = iv << 13;
    ir[13] = iv >> 13;
    ul[13] = uv << 13;
    ur[13] = uv >> 13;
    il[14] = iv << 14;
    ir[14] = iv >> 14;
    ul[14] = uv << 14;
    ur[14] = uv >> 14;
    il[15] = iv << 15;
    ir[15] = iv >> 15;
    ul[15] = uv << 15;
    ur[15] = uv >> 15;
    cl[0] = cv << 0;
    cr[0] = cv >> 0;
    ucl[0] = ucv << 0;
    ucr[0] = ucv >> 0;
    cl[1] = cv << 1;
    cr[1] = cv >> 1;
    ucl[1] = ucv << 1;
    ucr[1] = ucv >> 1;
    cl[2] = cv << 2;
    cr[2] = cv >> 2;
    ucl[2] = ucv << 2;
    ucr[2] = ucv >> 2;
    cl[3] = cv << 3;
    cr[3] = cv >> 3;
    ucl[3] = ucv << 3;
    ucr[3] = ucv >> 3;
    cl[4] = cv << 4;
    cr[4] = cv >> 4;
    ucl[4] = ucv << 4;
    ucr[4] = ucv >> 4;
    cl[5] = cv << 5;
    cr[5] = cv >> 5;
    ucl[5] = ucv << 5;
    ucr[5] = ucv >> 5;
    cl[6] = cv << 6;
    cr[6] = cv >> 6;
    ucl[6] = ucv << 6;
    ucr[6] = ucv >> 6;
    cl[7] = cv << 7;
    cr[7] = cv >> 7;
    ucl[7] = ucv << 7;
    ucr[7] = ucv >> 7;
}
