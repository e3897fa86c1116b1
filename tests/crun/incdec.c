/* Increments and decrements of every size, prefix and postfix with the value used, of
   pointers to int and long and of a float; negation of an int and complement of an unsigned
   char. */
char c = 5;
unsigned char uc = 250;
int i = 1000;
unsigned u = 65535;
long l = 0xFFFF;
unsigned long ul = 0xFFFFFFFF;
int arr[4];
int *p = arr;
long la[3];
long *lp = la;
char r1, r2, r3;
int r4, r5, r6;
unsigned char r9;
long r7;
unsigned long r8;
float fl = 2.5, fr;

void main(void)
{
    c++;
    r1 = c++;
    r2 = ++c;
    r3 = c--;
    i++;
    r4 = i--;
    r5 = --i;
    u++;
    l++;
    r7 = l--;
    ul++;
    r8 = ++ul;
    p++;
    r6 = -i;
    r9 = ~uc;
    ++lp;
    fr = fl++;
    --fl;
    --fl;
}
/* expect c: char = 7 */
/* expect r1: char = 6 */
/* expect r2: char = 8 */
/* expect r3: char = 8 */
/* expect i: int = 999 */
/* expect r4: int = 1001 */
/* expect r5: int = 999 */
/* expect u: unsigned = 0 */
/* expect l: long = 0xFFFF */
/* expect r7: long = 0x10000 */
/* expect r8: unsigned long = 1 */
/* expect fr: float = 2.5 */
/* expect fl: float = 1.5 */
/* expect ul: unsigned long = 1 */
/* expect p: int * = &arr + 2 */
/* expect r6: int = -999 */
/* expect r9: unsigned char = 5 */
/* expect lp: long * = &la + 4 */
