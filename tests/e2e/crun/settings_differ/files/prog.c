int x = 1;
int *p = &x;
void main(void) {}
/* expect x: int = 1 */
/* same p: int * */
