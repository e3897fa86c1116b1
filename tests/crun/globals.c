/* Initialised globals of every scalar kind and their limits, strings in char arrays, const
   tables in ROM, pointers to globals, file-scope statics and uninitialised globals. */
signed char sc_min = -128;
unsigned char uc_max = 255;
char plain = 'A';
short sh = -2;
int i_min = -32767 - 1;
unsigned int ui_max = 0xFFFF;
long l_neg = -100000L;
unsigned long ul_big = 4000000000UL;
long across = 0x11223344L;
float half = 0.5f;
float third = 1.0f / 3;
float neg = -1.5e10f;
char word[10] = "abc";
char sized[] = "hi\n";
const int table[3] = {1, 2, 3};
const long ltab[2] = {-1L, 0x12345678L};
int nothing;
char none[4];
int *to_int = &i_min;
char *to_char = word + 2;
static int hidden = -2;
static char shy;
void main(void) {}

/* expect sc_min: signed char = -128 */
/* expect uc_max: unsigned char = 255 */
/* expect plain: char = 'A' */
/* expect sh: short = -2 */
/* expect i_min: int = -32768 */
/* expect ui_max: unsigned = 65535 */
/* expect l_neg: long = -100000 */
/* expect ul_big: unsigned long = 4000000000 */
/* expect across: long = 0x11223344 */
/* expect half: float = 0.5 */
/* expect third: float = 1.0 / 3 */
/* expect neg: float = -1.5e10 */
/* expect word: char[10] = "abc" */
/* expect sized: char[4] = "hi\n" */
/* expect table: const int[3] = 1, 2, 3 */
/* expect ltab: const long[2] = -1, 0x12345678 */
/* expect nothing: int = 0 */
/* expect none: char[4] = 0 */
/* expect to_int: int * = &i_min */
/* expect to_char: char * = &word + 2 */
/* expect hidden: int = -2 */
/* expect shy: char = 0 */
/* crun settings: default, a12+asm, d16+asm+nq */
