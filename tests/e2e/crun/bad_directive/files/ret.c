int a = 1;
void main(void) {}
/* expect a: int = 1 */
/* expect return: long = 1 */
