int a = 1;
char c = 2;
void main(void) {}
/* expect a: int = 1 */
/* expect c: char = 300 */
