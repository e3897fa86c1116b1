int a = 5;
long b = -1;
char s[4] = "ab";
int c;
void main(void) { c = 7; }
/* expect a: int = 6 */
/* expect b: unsigned long = 0xFFFFFFFE */
/* expect s: char[4] = "ab" */
/* expect c: int = 7 */
