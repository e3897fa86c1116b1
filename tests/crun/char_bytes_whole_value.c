/* Char arithmetic kept in bytes (the default letters' c) gives the values C gives: a byte
   operation's result is only its low byte, so where the whole value counts (comparisons,
   division, right shifts, truth values, indexes, arguments, returns, conversions to wider
   types) it is computed in int, and a signed char meets an unsigned char as ints do. */
/* crun settings: default, qx1, qx3, c32, a12+qr, smdefault, a12+sm+qx1 */

unsigned char u0 = 0, u1 = 1, u128 = 128, u200 = 200, u255 = 255;
signed char sm1 = -1, s100 = 100, s127 = 127;
int arr[8] = {10, 11, 12, 13, 14, 15, 16, 17};

/* expect cmp: int[8] = 1, 0, 1, 1, 1, 0, 1, 1 */
int cmp[8];
/* expect compl: int[3] = 0, 1, 1 */
int compl[3];
/* expect truth: int[4] = 1, 0, 2, 1 */
int truth[4];
/* expect divs: int[5] = 0, -1, 100, 200, 0 */
int divs[5];
/* expect shr_byte: unsigned char = 200 */
unsigned char shr_byte;
/* expect wide: int[7] = 400, 15, 400, 400, 400, 401, -1 */
int wide[7];
/* expect cdiv: signed char = 0 */
signed char cdiv = -1;
/* expect udiv: unsigned char = 56 */
unsigned char udiv = 200;
/* expect umod: unsigned char = 200 */
unsigned char umod = 200;
/* expect cmod: signed char[2] = 1, -1 */
signed char cmod[2] = {-1, -1};
/* expect sw: int = 3 */
int sw;
/* expect cshift: int[3] = 2048, 1, 1 */
int cshift[3];
/* expect arms: int[5] = -76, -76, 200, -188, 1 */
int arms[5];

/* expect fdiv: unsigned[2] = 0, 11 */
unsigned fdiv[2];
/* expect fxor: int = 0 */
int fxor;
struct nib4 { unsigned int lo : 4; unsigned int hi : 4; } fb;

int pass(int x) { return x; }
int sum_back(void) { return u200 + u200; }

void main(void)
{
    int i, n = 0;
    cmp[0] = u0 > sm1;                          /* 0 > -1 */
    cmp[1] = u255 == sm1;                       /* 255 == -1 */
    cmp[2] = (u0 - u1) < u0;                    /* -1 < 0 */
    cmp[3] = (unsigned char)(u0 - u1) > sm1;    /* 255 > -1 */
    cmp[4] = (u200 + u200) > u255;              /* 400 > 255 */
    cmp[5] = u255 == -1;
    cmp[6] = s127 + 1 > s127;                   /* 128 > 127 */
    cmp[7] = (sm1 | u0) < 0;                    /* -1 < 0 */
    compl[0] = ~(u0 & 0) == 255;                /* -1 == 255 */
    compl[1] = ~u0 < 0;                         /* -1 < 0 */
    compl[2] = ~sm1 == 0;
    truth[0] = (u128 + u128) ? 1 : 0;           /* 256 is true */
    truth[1] = !(u128 + u128);
    truth[2] = (u0 < sm1) ? 1 : 2;
    if (u128 + u128) truth[3] = 1;
    divs[0] = sm1 / u200;                       /* -1 / 200 */
    divs[1] = sm1 % u200;
    divs[2] = (s100 + s100) / 2;                /* 200 / 2 */
    divs[3] = (u200 + u200) >> 1;
    divs[4] = u200 / (u128 + u128);             /* 200 / 256 */
    shr_byte = (u200 + u200) >> 1;
    wide[0] = u200 + u200;
    wide[1] = arr[(u200 + u200) - 395];
    wide[2] = pass(u200 + u200);
    wide[3] = sum_back();
    wide[4] = (int)(u200 + u200);
    i = 1;
    i += u200 + u200;
    wide[5] = i;
    wide[6] = u1 ? sm1 : u0;                    /* the int -1, not 255 */
    cdiv /= u200;                               /* -1 / 200 */
    udiv /= sm1;                                /* 200 / -1 = -200, 56 as a byte */
    umod %= sm1;                                /* 200 % -1 = 0? no: 200 % -1 is 0 */
    umod = 200;
    cmod[0] %= 2u;                              /* 65535u % 2u */
    cmod[1] %= u200;                            /* -1 % 200 */
    umod %= (u200 + u200) - 144;                /* 200 % 256 */
    switch (u200 + u200) {
    case 144: n = 1; break;
    case 400: n = 3; break;
    default: n = 2; break;
    }
    sw = n;
    /* Constants shifted fold in int, as C shifts them. */
    cshift[0] = (unsigned char)128 << 4;
    cshift[1] = ((signed char)28 << (unsigned char)10) ? 1 : 0;
    cshift[2] = ((unsigned char)2 << 11) / 4096;
    /* A signed and an unsigned char arm meet as ints, folded or not. */
    arms[0] = (32767 ? (signed char)-76 : (unsigned char)255) + 0;
    arms[1] = (u1 ? (signed char)-76 : (unsigned char)255) + 0;
    arms[2] = (u1 ? 200 : u0) + 0;
    arms[3] = u1 ? ~(u128 | 59) : (signed char)-30;
    /* 2u makes the arms unsigned: -20 is 65516u there. */
    arms[4] = (u1 ? (signed char)-20 : (153 ^ 2u)) > 0;
    /* A field counts as unsigned: divided by -5 it is divided by 65531u. */
    fb.lo = 11;
    fb.lo /= (-5);
    fdiv[0] = fb.lo;
    fb.hi = 11;
    fb.hi %= (-5);
    fdiv[1] = fb.hi;
    /* f ^ f of a field is an unsigned int 0, not above -1 (65535u). */
    fxor = (fb.hi ^ fb.hi) > (-1);
}
