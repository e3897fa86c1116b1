int a = 1;
void main(void) {}
/* expect a: int = 1 */
/* crun settings: a12, z99 */
