/* Every kind of data the assembler source places. */
int counter = 0x1234;
/* Three letters and the terminator take four bytes; the other six are zero. */
char name[10] = "abc";
long big = 0x11223344L;
unsigned char flag = 200;
const int table[3] = {1, 2, 3};
const char msg[] = "it's a \"quoted\" text\n\tthat runs on far beyond one line of the assembler source width";
const char *const names[2] = {"one", "two"};
char *cursor = "three";
int zero;
char odd1;
int after_odd;
static int hidden = 5;
static char shadow;
sreg int fast = 7;
sreg char fast_c;
sreg int fast_i;
static sreg unsigned char fast_s = 9;
bit flag1;
boolean flag2;
/* The initialiser is the address the variable is placed at, not a starting value. */
__directmap int mapped = 0xFE30;
__directmap char port = 0xF123;
const unsigned char ramp[5] = {1, 2, 3, 4, 5};
long lz;
void main(void) {
    /* Block statics keep their storage for the whole run, though only main can name them. */
    static int block_static = 3;
    static char block_c;
}
