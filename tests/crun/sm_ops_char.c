/* Static model: char and unsigned char operators at 0, 1, -1, 7FH, 80H and FFH, with char
   arithmetic kept in bytes (-QC) and promoted to int (nc), the results kept as bytes. */
char cz = 0, c1 = 1, cm1 = -1, c7f = 0x7F, c80 = -128, c7 = 7, cm7 = -7, c3 = 3;
unsigned char uz = 0, u1 = 1, u7f = 0x7F, u80 = 0x80, uff = 0xFF, u7 = 7, u3 = 3;
char r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12, r13, r14, r15, r16;
unsigned char q1, q2, q3, q4, q5, q6, q7, q8, q9, q10, q11, q12, q13, q14;
/* expect r1: char = 0x7F + 1 */
/* expect r2: char = 127 */
/* expect r3: char = 127 */
/* expect r4: char = 7 * 4 */
/* expect r5: char = 7 */
/* expect r6: char = -7 * 3 */
/* expect r7: char = -7 / 2 */
/* expect r8: char = -7 % 2 */
/* expect r9: char = -128 / 3 */
/* expect r10: char = -128 % 3 */
/* expect r11: char = -7 >> 1 */
/* expect r12: char = -128 >> 7 */
/* expect r13: char = -7 & 0x7F */
/* expect r14: char = -7 | 1 */
/* expect r15: char = ~0x7F */
/* expect r16: char = -(-7) */
/* expect q1: unsigned char = 0 */
/* expect q2: unsigned char = 0 - 1 */
/* expect q3: unsigned char = 0 */
/* expect q4: unsigned char = 0xFF / 3 */
/* expect q5: unsigned char = 0xFF % 3 */
/* expect q6: unsigned char = 0xFF / 4 */
/* expect q7: unsigned char = 0xFF % 4 */
/* expect q8: unsigned char = 0xFF >> 3 */
/* expect q9: unsigned char = 0x7F << 1 */
/* expect q10: unsigned char = 0xFF ^ 0x80 */
/* expect q11: unsigned char = 1 */
/* expect q12: unsigned char = 0x80 / 7 */
/* expect q13: unsigned char = 0x7F */
/* expect q14: unsigned char = 0xFF & 0x7F */
/* crun settings: a12+sm, a12+sm+nc, d16+sm, d16+sm+nc, b48+sm, b48+sm+nc, a12+sm+cn, a12+sm+nq, smoptions, a12, d16 */
void main(void)
{
    r1 = c7f + c1;
    r2 = cm1 + c80;
    r3 = c80 - c1;
    r4 = c7 * 4;
    r5 = cm7 * 255;
    r6 = cm7 * c3;
    r7 = cm7 / 2;
    r8 = cm7 % 2;
    r9 = c80 / c3;
    r10 = c80 % c3;
    r11 = cm7 >> 1;
    r12 = c80 >> 7;
    r13 = cm7 & c7f;
    r14 = cm7 | c1;
    r15 = ~c7f;
    r16 = -cm7;
    q1 = uff + u1;
    q2 = uz - u1;
    q3 = u80 * 2;
    q4 = uff / 3;
    q5 = uff % u3;
    q6 = uff / 4;
    q7 = uff % 4;
    q8 = uff >> 3;
    q9 = u7f << 1;
    q10 = uff ^ u80;
    q11 = u7f * u7f;
    q12 = u80 / u7;
    q13 = ~u80;
    q14 = uff & u7f;
}
