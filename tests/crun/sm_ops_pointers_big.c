/* Static model: pointer plus and minus an index for element sizes 257 to 1024 (constant,
   unsigned-char and int indexes, the pointer never dereferenced; every address stays within
   the 64K space), and pointer differences. */
struct S257 { char b[257]; } *p257 = (struct S257 *)0x8000;
struct S300 { char b[300]; } *p300 = (struct S300 *)0x8000;
struct S511 { char b[511]; } *p511 = (struct S511 *)0x8000;
struct S512 { char b[512]; } *p512 = (struct S512 *)0x8000;
struct S1024 { char b[1024]; } *p1024 = (struct S1024 *)0x8000;
unsigned char x0 = 0, x1 = 1, x3 = 3, x7f = 0x7F, x80 = 0x80, xff = 0xFF;
int n0 = 0, n1 = 1, n3 = 3, nm1 = -1, n300 = 300, nm200 = -200;
unsigned a257_0, a257_1, a257_2, a257_3, a257_4, a257_7, a257_8, m257, k257, j257;
int d257, e257;
unsigned a300_0, a300_1, a300_2, a300_3, a300_7, a300_8, m300, k300, j300;
int d300, e300;
unsigned a511_0, a511_1, a511_2, a511_3, a511_7, a511_8, m511, k511, j511;
int d511, e511;
unsigned a512_0, a512_1, a512_2, a512_3, a512_7, a512_8, m512, k512, j512;
int d512, e512;
unsigned a1024_0, a1024_1, a1024_2, a1024_3, a1024_7, a1024_8, m1024, k1024, j1024;
int d1024, e1024;
/* expect a257_0: unsigned = 34053 */
/* expect a257_1: unsigned = 32768 */
/* expect a257_2: unsigned = 33025 */
/* expect a257_3: unsigned = 33539 */
/* expect a257_4: unsigned = 65407 */
/* expect a257_7: unsigned = 33025 */
/* expect a257_8: unsigned = 32511 */
/* expect m257: unsigned = 31997 */
/* expect k257: unsigned = 31997 */
/* expect j257: unsigned = 31997 */
/* expect d257: int = 2 */
/* expect e257: int = -3 */
/* expect a300_0: unsigned = 34268 */
/* expect a300_1: unsigned = 32768 */
/* expect a300_2: unsigned = 33068 */
/* expect a300_3: unsigned = 33668 */
/* expect a300_7: unsigned = 33068 */
/* expect a300_8: unsigned = 32468 */
/* expect m300: unsigned = 31868 */
/* expect k300: unsigned = 31868 */
/* expect j300: unsigned = 31868 */
/* expect d300: int = 2 */
/* expect e300: int = -3 */
/* expect a511_0: unsigned = 35323 */
/* expect a511_1: unsigned = 32768 */
/* expect a511_2: unsigned = 33279 */
/* expect a511_3: unsigned = 34301 */
/* expect a511_7: unsigned = 33279 */
/* expect a511_8: unsigned = 32257 */
/* expect m511: unsigned = 31235 */
/* expect k511: unsigned = 31235 */
/* expect j511: unsigned = 31235 */
/* expect d511: int = 2 */
/* expect e511: int = -3 */
/* expect a512_0: unsigned = 35328 */
/* expect a512_1: unsigned = 32768 */
/* expect a512_2: unsigned = 33280 */
/* expect a512_3: unsigned = 34304 */
/* expect a512_7: unsigned = 33280 */
/* expect a512_8: unsigned = 32256 */
/* expect m512: unsigned = 31232 */
/* expect k512: unsigned = 31232 */
/* expect j512: unsigned = 31232 */
/* expect d512: int = 2 */
/* expect e512: int = -3 */
/* expect a1024_0: unsigned = 37888 */
/* expect a1024_1: unsigned = 32768 */
/* expect a1024_2: unsigned = 33792 */
/* expect a1024_3: unsigned = 35840 */
/* expect a1024_7: unsigned = 33792 */
/* expect a1024_8: unsigned = 31744 */
/* expect m1024: unsigned = 29696 */
/* expect k1024: unsigned = 29696 */
/* expect j1024: unsigned = 29696 */
/* expect d1024: int = 2 */
/* expect e1024: int = -3 */
/* crun settings: a12+sm, d16+sm, b48+sm, a12+sm+qe, a12+sm+nc, a12+sm+cn, a12+sm+nq, smoptions, a12, d16 */
void main(void)
{
    a257_0 = (unsigned)(p257 + 5);
    a257_1 = (unsigned)(p257 + x0);
    a257_2 = (unsigned)(p257 + x1);
    a257_3 = (unsigned)(p257 + x3);
    a257_4 = (unsigned)(p257 + x7f);
    a257_7 = (unsigned)(p257 + n1);
    a257_8 = (unsigned)(p257 + nm1);
    m257 = (unsigned)(p257 - x3);
    k257 = (unsigned)(p257 - 3);
    j257 = (unsigned)(p257 - n3);
    d257 = (p257 + n3) - (p257 + x1);
    e257 = (p257 - 2) - (p257 + n1);
    a300_0 = (unsigned)(p300 + 5);
    a300_1 = (unsigned)(p300 + x0);
    a300_2 = (unsigned)(p300 + x1);
    a300_3 = (unsigned)(p300 + x3);
    a300_7 = (unsigned)(p300 + n1);
    a300_8 = (unsigned)(p300 + nm1);
    m300 = (unsigned)(p300 - x3);
    k300 = (unsigned)(p300 - 3);
    j300 = (unsigned)(p300 - n3);
    d300 = (p300 + n3) - (p300 + x1);
    e300 = (p300 - 2) - (p300 + n1);
    a511_0 = (unsigned)(p511 + 5);
    a511_1 = (unsigned)(p511 + x0);
    a511_2 = (unsigned)(p511 + x1);
    a511_3 = (unsigned)(p511 + x3);
    a511_7 = (unsigned)(p511 + n1);
    a511_8 = (unsigned)(p511 + nm1);
    m511 = (unsigned)(p511 - x3);
    k511 = (unsigned)(p511 - 3);
    j511 = (unsigned)(p511 - n3);
    d511 = (p511 + n3) - (p511 + x1);
    e511 = (p511 - 2) - (p511 + n1);
    a512_0 = (unsigned)(p512 + 5);
    a512_1 = (unsigned)(p512 + x0);
    a512_2 = (unsigned)(p512 + x1);
    a512_3 = (unsigned)(p512 + x3);
    a512_7 = (unsigned)(p512 + n1);
    a512_8 = (unsigned)(p512 + nm1);
    m512 = (unsigned)(p512 - x3);
    k512 = (unsigned)(p512 - 3);
    j512 = (unsigned)(p512 - n3);
    d512 = (p512 + n3) - (p512 + x1);
    e512 = (p512 - 2) - (p512 + n1);
    a1024_0 = (unsigned)(p1024 + 5);
    a1024_1 = (unsigned)(p1024 + x0);
    a1024_2 = (unsigned)(p1024 + x1);
    a1024_3 = (unsigned)(p1024 + x3);
    a1024_7 = (unsigned)(p1024 + n1);
    a1024_8 = (unsigned)(p1024 + nm1);
    m1024 = (unsigned)(p1024 - x3);
    k1024 = (unsigned)(p1024 - 3);
    j1024 = (unsigned)(p1024 - n3);
    d1024 = (p1024 + n3) - (p1024 + x1);
    e1024 = (p1024 - 2) - (p1024 + n1);
}
