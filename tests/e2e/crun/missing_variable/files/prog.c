int a = 5;
char c = 2;
void main(void) {}
/* expect a: int = 5 */
/* expect nowhere: char = 0 */
/* expect c: char = 3 */
