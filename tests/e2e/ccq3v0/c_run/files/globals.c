/* Globals of several sizes with an empty main, so the values stay as initialised. */
int counter = 0x1234;
char name[10] = "abc";
long big = 0x11223344L;
unsigned char flag = 200;
const int table[3] = {1, 2, 3};
int zero;
void main(void) {}
