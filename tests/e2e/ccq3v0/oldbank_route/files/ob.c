/* main calls f1, which is marked for bank 1, and x ends up as 3. */
int x;
__banked1 int f1(int a) { return a + 1; }
void main(void) { x = f1(2); }
