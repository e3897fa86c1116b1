/* Static model: enumerations below zero divided, taken remainders of and shifted as signed
   int; bits combined with &, |, ^ and added to ints; bit-fields as operands of every
   arithmetic operator. */
enum E { MINUS7 = -7, MINUS1 = -1, TWO = 2 };
enum E e7 = MINUS7, e1 = MINUS1, e2 = TWO;
int en1, en2, en3, en4, en5, en6, en7, en8;
bit b0, b1, bb1, bb2, bb3, bb4, bb5, bb6;
int bi1, bi2, bi3;
struct F { unsigned f1 : 1; unsigned f3 : 3; unsigned f9 : 9; } fs;
int fa1, fa2, fa3, fa4, fa5, fa6, fa7, fa8, fa9, fa10;
int i10 = 10;
/* expect en1: int = -7 / 2 */
/* expect en2: int = -7 % 2 */
/* expect en3: int = -7 >> 1 */
/* expect en4: int = -1 * 3 */
/* expect en5: int = -7 + -1 */
/* expect en6: int = -7 - 2 */
/* expect en7: int = -7 / -1 */
/* expect en8: int = -7 & 2 */
/* expect bb1: bit = 0 */
/* expect bb2: bit = 1 */
/* expect bb3: bit = 1 */
/* expect bb4: bit = 0 */
/* expect bb5: bit = 1 */
/* expect bb6: bit = 0 */
/* expect bi1: int = 11 */
/* expect bi2: int = 9 */
/* expect bi3: int = 10 */
/* expect fa1: int = 7 + 1 */
/* expect fa2: int = 511 - 7 */
/* expect fa3: int = 511 * 7 */
/* expect fa4: int = 511 / 7 */
/* expect fa5: int = 511 % 7 */
/* expect fa6: int = 7 << 3 */
/* expect fa7: int = 511 >> 4 */
/* expect fa8: int = 511 & 0x55 */
/* expect fa9: int = 7 | 8 */
/* expect fa10: int = 511 ^ 7 */
/* crun settings: a12+sm, a12+sm+nc, d16+sm, b48+sm, a12+sm+cn, a12+sm+nq, smoptions, a12, d16 */
void main(void)
{
    en1 = e7 / 2;
    en2 = e7 % 2;
    en3 = e7 >> 1;
    en4 = e1 * 3;
    en5 = e7 + e1;
    en6 = e7 - e2;
    en7 = e7 / e1;
    en8 = e7 & e2;
    b0 = 0;
    b1 = 1;
    bb1 = b0 & b1;
    bb2 = b0 | b1;
    bb3 = b0 ^ b1;
    bb4 = b1 ^ b1;
    bb5 = b1 & 1;
    bb6 = b0 | 0;
    bi1 = i10 + b1;
    bi2 = i10 - b1;
    bi3 = i10 + b0;
    fs.f1 = 1;
    fs.f3 = 7;
    fs.f9 = 511;
    fa1 = fs.f3 + fs.f1;
    fa2 = fs.f9 - fs.f3;
    fa3 = fs.f9 * fs.f3;
    fa4 = fs.f9 / fs.f3;
    fa5 = fs.f9 % fs.f3;
    fa6 = fs.f3 << 3;
    fa7 = fs.f9 >> 4;
    fa8 = fs.f9 & 0x55;
    fa9 = fs.f3 | 8;
    fa10 = fs.f9 ^ fs.f3;
}
