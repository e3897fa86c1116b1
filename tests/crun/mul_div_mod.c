/* *, / and % on every integer size and signedness with positive and negative operands
   and constant divisors 1, 2, 3, 10, 16 and 256 (quotients truncated toward zero, the
   remainder with the dividend's sign); long results checked by their two halves. */
int i1 = 1, im7 = -7, i7FFF = 0x7FFF, i8000 = -32768, im200 = -200;
unsigned uFFFF = 0xFFFF, u8000 = 0x8000, u7FFF = 0x7FFF, u1234 = 0x1234;
unsigned char c80 = 0x80, cFF = 0xFF;
signed char s80 = -128, s7F = 127, sm1 = -1;
long lm = -100000, lp = 100000, lm3 = -3;
unsigned long ul = 0xFFFFFFFF, up = 100000, um = 0xFFFE7960;
unsigned char n3 = 3, n8 = 8;
int r0;
int r1;
int r2;
int r3;
int r4;
int r5;
int r6;
int r7;
int r8;
int r9;
int r10;
int r11;
int r12;
int r13;
int r14;
int r15;
int r16;
int r17;
unsigned r18;
unsigned r19;
unsigned r20;
unsigned r21;
unsigned r22;
unsigned r23;
unsigned r24;
unsigned r25;
unsigned r26;
unsigned r27;
unsigned r28;
unsigned r29;
unsigned r30;
unsigned r31;
unsigned r32;
unsigned r33;
unsigned r34;
unsigned r35;
unsigned r36;
unsigned r37;
unsigned char r38;
unsigned char r39;
unsigned char r40;
unsigned char r41;
unsigned char r42;
unsigned char r43;
unsigned char r44;
unsigned char r45;
signed char r46;
signed char r47;
signed char r48;
signed char r49;
signed char r50;
unsigned r51;
unsigned r52;
unsigned r53;
unsigned r54;
unsigned r55;
unsigned r56;
unsigned r57;
unsigned r58;
unsigned r59;
unsigned r60;
unsigned r61;
unsigned r62;
unsigned r63;
unsigned r64;
unsigned r65;
unsigned r66;
unsigned r67;
unsigned r68;
unsigned r69;
unsigned r70;
unsigned r71;
unsigned r72;
unsigned r73;
unsigned r74;
unsigned r75;
unsigned r76;
unsigned r77;
unsigned r78;
unsigned r79;
unsigned r80;
unsigned r81;
unsigned r82;
unsigned r83;
unsigned r84;
unsigned r85;
unsigned r86;
unsigned r87;
unsigned r88;
unsigned r89;
unsigned r90;
unsigned r91;
unsigned r92;
unsigned r93;
unsigned r94;
unsigned r95;
unsigned r96;
unsigned r97;
unsigned r98;

void main(void)
{
    r0 = im200 * 3;
    r1 = im200 * 2;
    r2 = im200 * im7;
    r3 = i7FFF * i1;
    r4 = im200 / 3;
    r5 = im200 % 3;
    r6 = im200 / im7;
    r7 = im200 % im7;
    r8 = i7FFF / 10;
    r9 = i8000 / i1;
    r10 = i8000 % 10;
    r11 = im200 / 16;
    r12 = im200 % 16;
    r13 = im200 / 256;
    r14 = im200 / 2;
    r15 = i7FFF % 2;
    r16 = im200 * 256;
    r17 = im7 * 1024;
    r18 = uFFFF / 10;
    r19 = uFFFF % 10;
    r20 = uFFFF / 256;
    r21 = uFFFF % 16;
    r22 = uFFFF / 2;
    r23 = u8000 * 2;
    r24 = uFFFF * uFFFF;
    r25 = u7FFF / c80;
    r26 = u7FFF % c80;
    r27 = uFFFF / 1000;
    r28 = uFFFF % 1000;
    r29 = u7FFF * 4;
    r30 = uFFFF / 3;
    r31 = uFFFF % 3;
    r32 = u8000 / 512;
    r33 = u1234 % 256;
    r34 = uFFFF * 1024;
    r35 = u1234 / 1;
    r36 = u1234 % 1;
    r37 = (unsigned)c80 * cFF;
    r38 = cFF / 10;
    r39 = cFF % 10;
    r40 = cFF / 16;
    r41 = cFF % 16;
    r42 = cFF / c80;
    r43 = cFF % c80;
    r44 = cFF * 3;
    r45 = c80 * cFF;
    r46 = s80 / 3;
    r47 = s80 % 3;
    r48 = s7F / sm1;
    r49 = s80 / 2;
    r50 = s7F * 2;
    r51 = (unsigned)(lm / 7);
    r52 = (unsigned)((lm / 7) >> 16);
    r53 = (unsigned)(lm % 7);
    r54 = (unsigned)((lm % 7) >> 16);
    r55 = (unsigned)(lm * 3);
    r56 = (unsigned)((lm * 3) >> 16);
    r57 = (unsigned)(lp * 8);
    r58 = (unsigned)((lp * 8) >> 16);
    r59 = (unsigned)(ul / 16);
    r60 = (unsigned)((ul / 16) >> 16);
    r61 = (unsigned)(ul % 1000);
    r62 = (unsigned)((ul % 1000) >> 16);
    r63 = (unsigned)(ul / 1000);
    r64 = (unsigned)((ul / 1000) >> 16);
    r65 = (unsigned)(lm / lm3);
    r66 = (unsigned)((lm / lm3) >> 16);
    r67 = (unsigned)(up * up);
    r68 = (unsigned)((up * up) >> 16);
    r69 = (unsigned)(um & 0xFFFF0000);
    r70 = (unsigned)((um & 0xFFFF0000) >> 16);
    r71 = (unsigned)(lm | 0xFFFF);
    r72 = (unsigned)((lm | 0xFFFF) >> 16);
    r73 = (unsigned)(lm ^ 0x10000);
    r74 = (unsigned)((lm ^ 0x10000) >> 16);
    r75 = (unsigned)(lm & 0xFFFF);
    r76 = (unsigned)((lm & 0xFFFF) >> 16);
    r77 = (unsigned)(um | 0xFFFF0000);
    r78 = (unsigned)((um | 0xFFFF0000) >> 16);
    r79 = (unsigned)(lm & 0x12345678);
    r80 = (unsigned)((lm & 0x12345678) >> 16);
    r81 = (unsigned)(lm >> 4);
    r82 = (unsigned)((lm >> 4) >> 16);
    r83 = (unsigned)(lm >> 7);
    r84 = (unsigned)((lm >> 7) >> 16);
    r85 = (unsigned)(ul >> 31);
    r86 = (unsigned)((ul >> 31) >> 16);
    r87 = (unsigned)(lp << 12);
    r88 = (unsigned)((lp << 12) >> 16);
    r89 = (unsigned)(ul >> n8);
    r90 = (unsigned)((ul >> n8) >> 16);
    r91 = (unsigned)(lp << n3);
    r92 = (unsigned)((lp << n3) >> 16);
    r93 = (unsigned)(lm | lp);
    r94 = (unsigned)((lm | lp) >> 16);
    r95 = (unsigned)(um ^ ul);
    r96 = (unsigned)((um ^ ul) >> 16);
    r97 = (unsigned)(um & ul);
    r98 = (unsigned)((um & ul) >> 16);
}

/* expect r0: int = -600 */
/* expect r1: int = -400 */
/* expect r2: int = 1400 */
/* expect r3: int = 32767 */
/* expect r4: int = -66 */
/* expect r5: int = -2 */
/* expect r6: int = 28 */
/* expect r7: int = -4 */
/* expect r8: int = 3276 */
/* expect r9: int = -32768 */
/* expect r10: int = -8 */
/* expect r11: int = -12 */
/* expect r12: int = -8 */
/* expect r13: int = 0 */
/* expect r14: int = -100 */
/* expect r15: int = 1 */
/* expect r16: int = 14336 */
/* expect r17: int = -7168 */
/* expect r18: unsigned = 6553 */
/* expect r19: unsigned = 5 */
/* expect r20: unsigned = 255 */
/* expect r21: unsigned = 15 */
/* expect r22: unsigned = 32767 */
/* expect r23: unsigned = 0 */
/* expect r24: unsigned = 1 */
/* expect r25: unsigned = 255 */
/* expect r26: unsigned = 127 */
/* expect r27: unsigned = 65 */
/* expect r28: unsigned = 535 */
/* expect r29: unsigned = 65532 */
/* expect r30: unsigned = 21845 */
/* expect r31: unsigned = 0 */
/* expect r32: unsigned = 64 */
/* expect r33: unsigned = 52 */
/* expect r34: unsigned = 64512 */
/* expect r35: unsigned = 4660 */
/* expect r36: unsigned = 0 */
/* expect r37: unsigned = 32640 */
/* expect r38: unsigned char = 25 */
/* expect r39: unsigned char = 5 */
/* expect r40: unsigned char = 15 */
/* expect r41: unsigned char = 15 */
/* expect r42: unsigned char = 1 */
/* expect r43: unsigned char = 127 */
/* expect r44: unsigned char = 253 */
/* expect r45: unsigned char = 128 */
/* expect r46: signed char = -42 */
/* expect r47: signed char = -2 */
/* expect r48: signed char = -127 */
/* expect r49: signed char = -64 */
/* expect r50: signed char = -2 */
/* expect r51: unsigned = 51251 */
/* expect r52: unsigned = 65535 */
/* expect r53: unsigned = 65531 */
/* expect r54: unsigned = 65535 */
/* expect r55: unsigned = 27680 */
/* expect r56: unsigned = 65531 */
/* expect r57: unsigned = 13568 */
/* expect r58: unsigned = 12 */
/* expect r59: unsigned = 65535 */
/* expect r60: unsigned = 4095 */
/* expect r61: unsigned = 295 */
/* expect r62: unsigned = 0 */
/* expect r63: unsigned = 35127 */
/* expect r64: unsigned = 65 */
/* expect r65: unsigned = 33333 */
/* expect r66: unsigned = 0 */
/* expect r67: unsigned = 58368 */
/* expect r68: unsigned = 21515 */
/* expect r69: unsigned = 0 */
/* expect r70: unsigned = 65534 */
/* expect r71: unsigned = 65535 */
/* expect r72: unsigned = 65534 */
/* expect r73: unsigned = 31072 */
/* expect r74: unsigned = 65535 */
/* expect r75: unsigned = 31072 */
/* expect r76: unsigned = 0 */
/* expect r77: unsigned = 31072 */
/* expect r78: unsigned = 65535 */
/* expect r79: unsigned = 20576 */
/* expect r80: unsigned = 4660 */
/* expect r81: unsigned = 59286 */
/* expect r82: unsigned = 65535 */
/* expect r83: unsigned = 64754 */
/* expect r84: unsigned = 65535 */
/* expect r85: unsigned = 1 */
/* expect r86: unsigned = 0 */
/* expect r87: unsigned = 0 */
/* expect r88: unsigned = 6250 */
/* expect r89: unsigned = 65535 */
/* expect r90: unsigned = 255 */
/* expect r91: unsigned = 13568 */
/* expect r92: unsigned = 12 */
/* expect r93: unsigned = 65504 */
/* expect r94: unsigned = 65535 */
/* expect r95: unsigned = 34463 */
/* expect r96: unsigned = 1 */
/* expect r97: unsigned = 31072 */
/* expect r98: unsigned = 65534 */
