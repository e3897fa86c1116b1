/* Bitwise operators and shifts on int, unsigned, char and unsigned char at their boundary
   values, by constant and by variable counts (a count of 0 included). */
int i1 = 1, im1 = -1, i7FFF = 0x7FFF, i8000 = -32768, im200 = -200;
unsigned u1 = 1, uFF = 0xFF, u7FFF = 0x7FFF, u8000 = 0x8000, uFFFF = 0xFFFF;
unsigned char c01 = 1, c7F = 0x7F, c80 = 0x80, cFF = 0xFF;
signed char sm1 = -1, s7F = 127, s80 = -128;
unsigned char n0 = 0, n3 = 3, n7 = 7, n8 = 8, n15 = 15;
int ri0;
int ri1;
int ri2;
int ri3;
int ri4;
int ri5;
int ri6;
int ri7;
int ri8;
int ri9;
int ri10;
int ri11;
int ri12;
int ri13;
int ri14;
int ri15;
int ri16;
unsigned ru0;
unsigned ru1;
unsigned ru2;
unsigned ru3;
unsigned ru4;
unsigned ru5;
unsigned ru6;
unsigned ru7;
unsigned ru8;
unsigned ru9;
unsigned ru10;
unsigned ru11;
unsigned ru12;
unsigned ru13;
unsigned ru14;
unsigned ru15;
unsigned ru16;
unsigned ru17;
unsigned ru18;
unsigned char rc0;
unsigned char rc1;
unsigned char rc2;
unsigned char rc3;
unsigned char rc4;
unsigned char rc5;
unsigned char rc6;
signed char rs0;
signed char rs1;
signed char rs2;
signed char rs3;
signed char rs4;

void main(void)
{
    ri0 = i7FFF & i8000;
    ri1 = im200 | i1;
    ri2 = im200 ^ im1;
    ri3 = im200 >> 1;
    ri4 = im200 >> 3;
    ri5 = im200 >> 8;
    ri6 = im200 >> 15;
    ri7 = i7FFF >> 14;
    ri8 = i1 << 15;
    ri9 = im200 << 4;
    ri10 = i7FFF << 9;
    ri11 = im200 >> n3;
    ri12 = im200 << n7;
    ri13 = im1 >> n15;
    ri14 = i8000 >> n0;
    ri15 = i8000 >> 2;
    ri16 = i7FFF >> 7;
    ru0 = u8000 >> 15;
    ru1 = uFFFF >> 1;
    ru2 = uFFFF >> 4;
    ru3 = uFFFF >> 7;
    ru4 = u8000 >> 8;
    ru5 = uFFFF >> 9;
    ru6 = uFFFF >> 12;
    ru7 = uFFFF >> 13;
    ru8 = u1 << 8;
    ru9 = uFF << 11;
    ru10 = uFFFF << 13;
    ru11 = u7FFF >> n8;
    ru12 = uFFFF << n3;
    ru13 = uFFFF >> n0;
    ru14 = (uFFFF & u8000) | u1;
    ru15 = u7FFF ^ uFFFF;
    ru16 = (u7FFF & 0xFF00) ^ 0x1234;
    ru17 = u8000 >> 3;
    ru18 = uFFFF << 1;
    rc0 = c80 >> 7;
    rc1 = cFF >> 3;
    rc2 = c80 | c01;
    rc3 = cFF & c7F;
    rc4 = cFF ^ c80;
    rc5 = c7F << 1;
    rc6 = cFF >> n3;
    rs0 = s80 >> 1;
    rs1 = s80 >> 7;
    rs2 = sm1 >> 3;
    rs3 = s7F >> 3;
    rs4 = s80 >> n3;
}

/* expect ri0: int = 0 */
/* expect ri1: int = -199 */
/* expect ri2: int = 199 */
/* expect ri3: int = -100 */
/* expect ri4: int = -25 */
/* expect ri5: int = -1 */
/* expect ri6: int = -1 */
/* expect ri7: int = 1 */
/* expect ri8: int = -32768 */
/* expect ri9: int = -3200 */
/* expect ri10: int = -512 */
/* expect ri11: int = -25 */
/* expect ri12: int = -25600 */
/* expect ri13: int = -1 */
/* expect ri14: int = -32768 */
/* expect ri15: int = -8192 */
/* expect ri16: int = 255 */
/* expect ru0: unsigned = 1 */
/* expect ru1: unsigned = 0x7FFF */
/* expect ru2: unsigned = 0x0FFF */
/* expect ru3: unsigned = 0x01FF */
/* expect ru4: unsigned = 0x80 */
/* expect ru5: unsigned = 0x7F */
/* expect ru6: unsigned = 0xF */
/* expect ru7: unsigned = 7 */
/* expect ru8: unsigned = 0x100 */
/* expect ru9: unsigned = 0xF800 */
/* expect ru10: unsigned = 0xE000 */
/* expect ru11: unsigned = 0x7F */
/* expect ru12: unsigned = 0xFFF8 */
/* expect ru13: unsigned = 0xFFFF */
/* expect ru14: unsigned = 0x8001 */
/* expect ru15: unsigned = 0x8000 */
/* expect ru16: unsigned = 0x6D34 */
/* expect ru17: unsigned = 0x1000 */
/* expect ru18: unsigned = 0xFFFE */
/* expect rc0: unsigned char = 1 */
/* expect rc1: unsigned char = 0x1F */
/* expect rc2: unsigned char = 0x81 */
/* expect rc3: unsigned char = 0x7F */
/* expect rc4: unsigned char = 0x7F */
/* expect rc5: unsigned char = 0xFE */
/* expect rc6: unsigned char = 0x1F */
/* expect rs0: signed char = -64 */
/* expect rs1: signed char = -1 */
/* expect rs2: signed char = -1 */
/* expect rs3: signed char = 15 */
/* expect rs4: signed char = -16 */
