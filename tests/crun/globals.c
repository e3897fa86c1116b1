/* Initialised globals of every scalar kind, a string in a char array, a const table in ROM,
   an uninitialised global, a pointer to another global and a file-scope static. */
int counter = 0x1234;
char name[10] = "abc";
long big = 0x11223344L;
unsigned char flag = 200;
const int table[3] = {1, 2, 3};
int zero;
signed char neg = -3;
unsigned long ul = 4000000000UL;
float half = 0.5f;
float third = 1.0f / 3;
int *ptr = &counter;
static int hidden = -2;
void main(void) {}

/* expect counter: int = 0x1234 */
/* expect name: char[10] = "abc" */
/* expect big: long = 0x11223344L */
/* expect flag: unsigned char = 200 */
/* expect table: const int[3] = 1, 2, 3 */
/* expect zero: int = 0 */
/* expect neg: signed char = -3 */
/* expect ul: unsigned long = 4000000000UL */
/* expect half: float = 0.5 */
/* expect third: float = 1.0 / 3 */
/* expect ptr: int * = &counter */
/* expect hidden: int = -2 */
