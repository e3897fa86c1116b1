/* Built-in functions of the static model whose arguments are expressions, structure
   addresses and other built-ins: the values held in A, AX, C and HL by one expansion
   survive the loads of the next; the same values in both models. */
#pragma inline
#pragma ACCESS
#pragma MUL
#pragma DIV
#pragma ROT
/* crun settings: default, sm4, sm0, sm16, sm4+nq, sm4+d16, sm4+asm, sm4+nc, smoptions */
struct S { unsigned char a, b, c; } s, t;
unsigned char x = 3, y = 5, r4, r5, r6, buf[10], *p;
unsigned int w = 1000, r1, r2, r3, r7;
/* expect s: {unsigned char, unsigned char, unsigned char} = {0x41, 0x41, 0x41} */
/* expect t: {unsigned char, unsigned char, unsigned char} = {0x41, 0x41, 0x41} */
/* expect r1: unsigned = 0x81 * 0x50 */
/* expect r2: unsigned = 8 * 15 */
/* expect r3: unsigned = 2000 / 5 */
/* expect r4: unsigned char = 1001 % 10 */
/* expect p: unsigned char * = &buf */
/* expect buf: unsigned char[10] = 'x', 'y', 'z', 0, 0, 0x7A + 0x78 + 1 - 0x100 */
/* expect r5: unsigned char = 0x7A + 0x78 - 0x100 */
/* expect r6: unsigned char = 12 */
/* expect r7: unsigned = 8000 */
void main(void)
{
    memset(&s, 0x41, sizeof s);
    memcpy(&t, &s, sizeof t);
    r1 = mulu(rorb(x, 1), swap4(y));
    r2 = mulu(x + y, x * y);
    r3 = divuw(w * 2, y | 1);
    r4 = moduw(w + 1, rolb(y, 1));
    p = memcpy(memcpy(buf, "ab", 2), "xyz", 3);
    r5 = peekb((unsigned int)&buf[2]) + peekb((unsigned int)buf);
    pokeb((unsigned int)p + 5, r5 + 1);
    r6 = rorb(x, y + 1);
    r7 = rolw(w, x & 3);
}
