int x = 1; /* expect x: int = 1 */
void main(void) {}
/* expect x: int = 1 */
