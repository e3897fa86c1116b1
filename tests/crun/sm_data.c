/* Static model: initialised globals of every kind read back after start-up. */
struct B1 { unsigned char a:3; unsigned char b:6; } b1 = { 5, 33 };
struct B2 { unsigned char a:3; unsigned char b:5; } b2 = { 5, 17 };
char s3[3] = "abcd";
int i5[5] = { 1, -2 };
char ca = -128, cb = 127;
unsigned char uc = 200;
int ia = -32767 - 1, ib = 0x7FFF;
unsigned int ua = 0xFFFF;
char msg[] = "hi";
char msg8[8] = "hey";
int x = 7;
int *px = &x;
int *pi = &i5[2];
union U { int w; char c[2]; } un = { 0x1234 };
struct N { int a; char c[2]; } nb = { 1, "x" };
int unk[] = { 1, 2, 3 };
void main(void) { }
/* expect b1: {char, char} = { 5, 33 } */
/* expect b2: char = 5 | 17 << 3 */
/* expect s3: char[3] = { 'a', 'b', 'c' } */
/* expect i5: int[5] = { 1, -2 } */
/* expect ca: char = -128 */
/* expect cb: char = 127 */
/* expect uc: unsigned char = 200 */
/* expect ia: int = -32768 */
/* expect ib: int = 32767 */
/* expect ua: unsigned = 65535 */
/* expect msg: char[3] = "hi" */
/* expect msg8: char[8] = "hey" */
/* expect x: int = 7 */
/* expect px: int * = &x */
/* expect pi: int * = &i5 + 4 */
/* expect un: int = 0x1234 */
/* expect nb: {int, char, char} = { 1, 'x', 0 } */
/* expect unk: int[3] = { 1, 2, 3 } */
/* crun settings: a12+sm, a12+sm0, a12+sm4, a12+sm16, a12+sm4+zm, a12+sm4+zm2, a12+sm+cn, smoptions, a12, d16 */
