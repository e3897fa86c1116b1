/* Defines initialized globals of many types, with several integers at the limits of their range. */
signed char sc = -128;
unsigned char uc = 255;
int i = -32768;
unsigned u = 65535u;
/* Written as a difference because 2147483648 alone does not fit a long. */
long l = -2147483647L - 1;
unsigned long ul = 4294967295UL;
float f = 1.5f;
/* The three letters fill the array, leaving no terminating zero. */
char s3[3] = "abc";
char s10[10] = "abc";
struct CI { char c; int i; } ci = {1, 2};
struct F { unsigned a : 4; unsigned b : 4; unsigned c : 12; } bf = {1, 2, 3};
/* The initializer sets the first member, l. */
union U { long l; char c; } un = {0x11223344L};
struct CI arr[2] = {{3, 4}, {5, 6}};
int *pi = &i;
char *ps = "hi";
void g(void) {}
void (*pf)(void) = g;
