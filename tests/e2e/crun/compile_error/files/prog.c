int a;
void main(void) { a = 1 }
/* expect a: int = 1 */
