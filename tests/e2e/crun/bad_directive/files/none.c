/* main does nothing, so a still holds 1 when it returns. */
int a = 1;
void main(void) {}
