/* Functions reached through the callt table and the callf area: with and without
   arguments and results, static and global, called from main, from each other and through a
   pointer; PASCAL functions release their own arguments; FLASHF functions run on register
   bank 3 with interrupts off and hand their result back through bank 3's BC. */
/* crun settings: default, d16+asm+nq, a12+qr, a12+ql1, b48+nq */
int counter;
/* expect counter: int = 3 */
int sum_t;
/* expect sum_t: int = 0x1234 + 0x0FED */
long wide_t;
/* expect wide_t: long = 0x12345L * 16 */
int twice_f;
/* expect twice_f: int = -300 * 2 */
unsigned char low_f;
/* expect low_f: unsigned char = 0xCD */
int nested;
/* expect nested: int = (7 + 8) * 2 + 1 */
int via_ptr;
/* expect via_ptr: int = 21 + 22 */
int st_t;
/* expect st_t: int = 99 - 9 */
int pas;
/* expect pas: int = 1000 - 10 - 20 - 3 */
int pas_after;
/* expect pas_after: int = 5 */
int fl_word;
/* expect fl_word: int = 0x1234 + 0x0101 */
unsigned char fl_byte;
/* expect fl_byte: unsigned char = 0x5A ^ 0xFF */

callt void bump(void) { counter++; }
callt int add_t(int a, int b) { return a + b; }
callt long shl4(long v) { return v << 4; }
callt static int sub_t(int a, int b) { return a - b; }

callf int dbl(int a) { return a * 2; }
callf unsigned char low_byte(unsigned int w) { return (unsigned char)w; }
callf int dbl_add(int a, int b) { return dbl(add_t(a, b)) + 1; }

__pascal int pas3(int a, int b, int c) { return 1000 - a - b - c; }

__flashf int fl_add(int a) { return a + 0x0101; }
__flashf unsigned char fl_not(unsigned char c) { return (unsigned char)~c; }

int (*pick)(int, int) = add_t;

void main(void) {
    int five = 5;
    bump();
    sum_t = add_t(0x1234, 0x0FED);
    wide_t = shl4(0x12345L);
    twice_f = dbl(-300);
    low_f = low_byte(0xABCD);
    bump();
    nested = dbl_add(7, 8);
    via_ptr = pick(21, 22);
    st_t = sub_t(99, 9);
    pas = pas3(10, 20, 3);
    fl_word = fl_add(0x1234);
    fl_byte = fl_not(0x5A);
    pas_after = five;
    bump();
}
