/* Static model: pointer plus and minus an index for element sizes 1 to 256 (constant,
   unsigned-char and int indexes, the pointer never dereferenced; every address stays within
   the 64K space), and pointer differences. */
struct S1 { char b[1]; } *p1 = (struct S1 *)0x8000;
struct S2 { char b[2]; } *p2 = (struct S2 *)0x8000;
struct S3 { char b[3]; } *p3 = (struct S3 *)0x8000;
struct S4 { char b[4]; } *p4 = (struct S4 *)0x8000;
struct S255 { char b[255]; } *p255 = (struct S255 *)0x8000;
struct S256 { char b[256]; } *p256 = (struct S256 *)0x8000;
unsigned char x0 = 0, x1 = 1, x3 = 3, x7f = 0x7F, x80 = 0x80, xff = 0xFF;
int n0 = 0, n1 = 1, n3 = 3, nm1 = -1, n300 = 300, nm200 = -200;
unsigned a1_0, a1_1, a1_2, a1_3, a1_4, a1_5, a1_6, a1_7, a1_8, a1_9, a1_10, m1, k1, j1;
int d1, e1;
unsigned a2_0, a2_1, a2_2, a2_3, a2_4, a2_5, a2_6, a2_7, a2_8, a2_9, a2_10, m2, k2, j2;
int d2, e2;
unsigned a3_0, a3_1, a3_2, a3_3, a3_4, a3_5, a3_6, a3_7, a3_8, a3_9, a3_10, m3, k3, j3;
int d3, e3;
unsigned a4_0, a4_1, a4_2, a4_3, a4_4, a4_5, a4_6, a4_7, a4_8, a4_9, a4_10, m4, k4, j4;
int d4, e4;
unsigned a255_0, a255_1, a255_2, a255_3, a255_4, a255_5, a255_7, a255_8, m255, k255, j255;
int d255, e255;
unsigned a256_0, a256_1, a256_2, a256_3, a256_4, a256_7, a256_8, m256, k256, j256;
int d256, e256;
/* expect a1_0: unsigned = 32773 */
/* expect a1_1: unsigned = 32768 */
/* expect a1_2: unsigned = 32769 */
/* expect a1_3: unsigned = 32771 */
/* expect a1_4: unsigned = 32895 */
/* expect a1_5: unsigned = 32896 */
/* expect a1_6: unsigned = 33023 */
/* expect a1_7: unsigned = 32769 */
/* expect a1_8: unsigned = 32767 */
/* expect a1_9: unsigned = 33068 */
/* expect a1_10: unsigned = 32568 */
/* expect m1: unsigned = 32765 */
/* expect k1: unsigned = 32765 */
/* expect j1: unsigned = 32765 */
/* expect d1: int = 2 */
/* expect e1: int = -3 */
/* expect a2_0: unsigned = 32778 */
/* expect a2_1: unsigned = 32768 */
/* expect a2_2: unsigned = 32770 */
/* expect a2_3: unsigned = 32774 */
/* expect a2_4: unsigned = 33022 */
/* expect a2_5: unsigned = 33024 */
/* expect a2_6: unsigned = 33278 */
/* expect a2_7: unsigned = 32770 */
/* expect a2_8: unsigned = 32766 */
/* expect a2_9: unsigned = 33368 */
/* expect a2_10: unsigned = 32368 */
/* expect m2: unsigned = 32762 */
/* expect k2: unsigned = 32762 */
/* expect j2: unsigned = 32762 */
/* expect d2: int = 2 */
/* expect e2: int = -3 */
/* expect a3_0: unsigned = 32783 */
/* expect a3_1: unsigned = 32768 */
/* expect a3_2: unsigned = 32771 */
/* expect a3_3: unsigned = 32777 */
/* expect a3_4: unsigned = 33149 */
/* expect a3_5: unsigned = 33152 */
/* expect a3_6: unsigned = 33533 */
/* expect a3_7: unsigned = 32771 */
/* expect a3_8: unsigned = 32765 */
/* expect a3_9: unsigned = 33668 */
/* expect a3_10: unsigned = 32168 */
/* expect m3: unsigned = 32759 */
/* expect k3: unsigned = 32759 */
/* expect j3: unsigned = 32759 */
/* expect d3: int = 2 */
/* expect e3: int = -3 */
/* expect a4_0: unsigned = 32788 */
/* expect a4_1: unsigned = 32768 */
/* expect a4_2: unsigned = 32772 */
/* expect a4_3: unsigned = 32780 */
/* expect a4_4: unsigned = 33276 */
/* expect a4_5: unsigned = 33280 */
/* expect a4_6: unsigned = 33788 */
/* expect a4_7: unsigned = 32772 */
/* expect a4_8: unsigned = 32764 */
/* expect a4_9: unsigned = 33968 */
/* expect a4_10: unsigned = 31968 */
/* expect m4: unsigned = 32756 */
/* expect k4: unsigned = 32756 */
/* expect j4: unsigned = 32756 */
/* expect d4: int = 2 */
/* expect e4: int = -3 */
/* expect a255_0: unsigned = 34043 */
/* expect a255_1: unsigned = 32768 */
/* expect a255_2: unsigned = 33023 */
/* expect a255_3: unsigned = 33533 */
/* expect a255_4: unsigned = 65153 */
/* expect a255_5: unsigned = 65408 */
/* expect a255_7: unsigned = 33023 */
/* expect a255_8: unsigned = 32513 */
/* expect m255: unsigned = 32003 */
/* expect k255: unsigned = 32003 */
/* expect j255: unsigned = 32003 */
/* expect d255: int = 2 */
/* expect e255: int = -3 */
/* expect a256_0: unsigned = 34048 */
/* expect a256_1: unsigned = 32768 */
/* expect a256_2: unsigned = 33024 */
/* expect a256_3: unsigned = 33536 */
/* expect a256_4: unsigned = 65280 */
/* expect a256_7: unsigned = 33024 */
/* expect a256_8: unsigned = 32512 */
/* expect m256: unsigned = 32000 */
/* expect k256: unsigned = 32000 */
/* expect j256: unsigned = 32000 */
/* expect d256: int = 2 */
/* expect e256: int = -3 */
/* crun settings: a12+sm, d16+sm, b48+sm, a12+sm+qe, a12+sm+nc, a12+sm+cn, a12+sm+nq, smoptions, a12, d16 */
void main(void)
{
    a1_0 = (unsigned)(p1 + 5);
    a1_1 = (unsigned)(p1 + x0);
    a1_2 = (unsigned)(p1 + x1);
    a1_3 = (unsigned)(p1 + x3);
    a1_4 = (unsigned)(p1 + x7f);
    a1_5 = (unsigned)(p1 + x80);
    a1_6 = (unsigned)(p1 + xff);
    a1_7 = (unsigned)(p1 + n1);
    a1_8 = (unsigned)(p1 + nm1);
    a1_9 = (unsigned)(p1 + n300);
    a1_10 = (unsigned)(p1 + nm200);
    m1 = (unsigned)(p1 - x3);
    k1 = (unsigned)(p1 - 3);
    j1 = (unsigned)(p1 - n3);
    d1 = (p1 + n3) - (p1 + x1);
    e1 = (p1 - 2) - (p1 + n1);
    a2_0 = (unsigned)(p2 + 5);
    a2_1 = (unsigned)(p2 + x0);
    a2_2 = (unsigned)(p2 + x1);
    a2_3 = (unsigned)(p2 + x3);
    a2_4 = (unsigned)(p2 + x7f);
    a2_5 = (unsigned)(p2 + x80);
    a2_6 = (unsigned)(p2 + xff);
    a2_7 = (unsigned)(p2 + n1);
    a2_8 = (unsigned)(p2 + nm1);
    a2_9 = (unsigned)(p2 + n300);
    a2_10 = (unsigned)(p2 + nm200);
    m2 = (unsigned)(p2 - x3);
    k2 = (unsigned)(p2 - 3);
    j2 = (unsigned)(p2 - n3);
    d2 = (p2 + n3) - (p2 + x1);
    e2 = (p2 - 2) - (p2 + n1);
    a3_0 = (unsigned)(p3 + 5);
    a3_1 = (unsigned)(p3 + x0);
    a3_2 = (unsigned)(p3 + x1);
    a3_3 = (unsigned)(p3 + x3);
    a3_4 = (unsigned)(p3 + x7f);
    a3_5 = (unsigned)(p3 + x80);
    a3_6 = (unsigned)(p3 + xff);
    a3_7 = (unsigned)(p3 + n1);
    a3_8 = (unsigned)(p3 + nm1);
    a3_9 = (unsigned)(p3 + n300);
    a3_10 = (unsigned)(p3 + nm200);
    m3 = (unsigned)(p3 - x3);
    k3 = (unsigned)(p3 - 3);
    j3 = (unsigned)(p3 - n3);
    d3 = (p3 + n3) - (p3 + x1);
    e3 = (p3 - 2) - (p3 + n1);
    a4_0 = (unsigned)(p4 + 5);
    a4_1 = (unsigned)(p4 + x0);
    a4_2 = (unsigned)(p4 + x1);
    a4_3 = (unsigned)(p4 + x3);
    a4_4 = (unsigned)(p4 + x7f);
    a4_5 = (unsigned)(p4 + x80);
    a4_6 = (unsigned)(p4 + xff);
    a4_7 = (unsigned)(p4 + n1);
    a4_8 = (unsigned)(p4 + nm1);
    a4_9 = (unsigned)(p4 + n300);
    a4_10 = (unsigned)(p4 + nm200);
    m4 = (unsigned)(p4 - x3);
    k4 = (unsigned)(p4 - 3);
    j4 = (unsigned)(p4 - n3);
    d4 = (p4 + n3) - (p4 + x1);
    e4 = (p4 - 2) - (p4 + n1);
    a255_0 = (unsigned)(p255 + 5);
    a255_1 = (unsigned)(p255 + x0);
    a255_2 = (unsigned)(p255 + x1);
    a255_3 = (unsigned)(p255 + x3);
    a255_4 = (unsigned)(p255 + x7f);
    a255_5 = (unsigned)(p255 + x80);
    a255_7 = (unsigned)(p255 + n1);
    a255_8 = (unsigned)(p255 + nm1);
    m255 = (unsigned)(p255 - x3);
    k255 = (unsigned)(p255 - 3);
    j255 = (unsigned)(p255 - n3);
    d255 = (p255 + n3) - (p255 + x1);
    e255 = (p255 - 2) - (p255 + n1);
    a256_0 = (unsigned)(p256 + 5);
    a256_1 = (unsigned)(p256 + x0);
    a256_2 = (unsigned)(p256 + x1);
    a256_3 = (unsigned)(p256 + x3);
    a256_4 = (unsigned)(p256 + x7f);
    a256_7 = (unsigned)(p256 + n1);
    a256_8 = (unsigned)(p256 + nm1);
    m256 = (unsigned)(p256 - x3);
    k256 = (unsigned)(p256 - 3);
    j256 = (unsigned)(p256 - n3);
    d256 = (p256 + n3) - (p256 + x1);
    e256 = (p256 - 2) - (p256 + n1);
}
