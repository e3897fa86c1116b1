/* Static model with -qe: statements with two or more unsigned-char-indexed bytes through
   pointers, each of which could be an [HL+B] operand: a first one read while the next
   builds its address in HL and B (also a pointer on the left of a relation), a compound
   assignment's indexed source, a word sum beside an indexed destination, && over indexed
   bytes with HL taken (the byte compare has no [DE] form), and the compound operators that
   load, operate and store back through one pointer (without -qe too: the peephole pass
   must not re-base the load's pair under the store; an [HL+B] destination's index would
   not outlive a load widened into BC). With promotion (nc) the sums are words; the values
   fit a byte either way. */
/* crun settings: a12+sm+qe, d16+sm+qe, b48+sm+qe, a12+sm+qe+asm, a12+sm+qe+nq, a12+sm+qe+cn, a12+sm+nq, smoptions+qe, smoptions+qe+nc, a12, d16 */
unsigned char a[8] = { 3, 1, 4, 1, 5, 9, 2, 6 };
unsigned char b[8] = { 7, 2, 8, 1, 8, 2, 8, 4 };
unsigned char *pa, *pb;
unsigned char r0, r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12;
int i0, i1;

void main(void)
{
    unsigned char j, k;
    pa = a;
    pb = b;
    j = 3;
    k = 2;
    r0 = pa[j] + pb[j + 1];
    r1 = pa[j] * pb[k];
    r2 = pb[j + 1] - pa[k];
    r3 = pb[j + 1] / pa[j];
    r4 = pb[j + 1] % pa[k];
    r5 = pa[j] == pb[j];
    r6 = pa[j] > pb[k] ? pb[k] : pa[k + 1];
    r7 = 0;
    if (pa[k] < pb[k])
        r7 = 1;
    r8 = pa[pa[0]] + pb[pb[pb[3]]];
    i0 = pa[j] + pb[k];
    i1 = pa[j] * 3 + pb[k] * 5;
    r10 = pa[j] + (pb[k] && pa[k]);
    r11 = pa[j] + (pb[7] || pa[k]);
    r12 = pa[j + 4] == pb[k] ? pa[j] : pa[k] + pb[k];
    pb[j + 1] += pa[j];
    pa[k] = pa[j] + pb[j];
    pa[k + 4] += pa[j + 1] + pb[j];
    pb[k] |= pa[j] ^ pb[j + 4];
    pa[j + k] = pa[j - k] + pb[j * k];
    pb[pa[0]] += pa[pb[3]];
    pb[j] ^= pb[k];
    r9 = pb[j]++ + pa[k]--;
    pb[j] += pb[j + 1] + pb[j + 2] + pb[j + 3];
    pb[j + 1] = pa[j] - pb[k];
    pa[k + 5] *= pb[j];
    pb[k + 4] /= pa[j + 1];
    pb[k] %= pa[j + 1];
    pa[k + 3] <<= pb[j - 2];
    pa[k + 4] >>= pb[j - 2];
    pa[pb[1] & 7] %= (pb[j] || j) | 1;
}
/* expect r0: unsigned char = 9 */
/* expect r1: unsigned char = 8 */
/* expect r2: unsigned char = 4 */
/* expect r3: unsigned char = 8 */
/* expect r4: unsigned char = 0 */
/* expect r5: unsigned char = 1 */
/* expect r6: unsigned char = 1 */
/* expect r7: unsigned char = 1 */
/* expect r8: unsigned char = 9 */
/* expect i0: int = 9 */
/* expect i1: int = 43 */
/* expect r9: unsigned char = 17 */
/* expect r10: unsigned char = 2 */
/* expect r11: unsigned char = 2 */
/* expect r12: unsigned char = 12 */
/* expect a: unsigned char[8] = { 3, 1, 0, 1, 5, 36, 2, 210 } */
/* expect b: unsigned char[8] = { 7, 2, 3, 35, 244, 2, 1, 4 } */
