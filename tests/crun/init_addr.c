/* Static pointers initialised with the addresses of structure members, array elements and
   members of array elements: compared with the same addresses computed at run time, and
   followed. */
struct S {
    char a;
    int b;
    long c[2];
};
struct S s = {1, 0x1234, {5L, 6L}};
struct S arr[3];
int w[4] = {10, 20, 30, 40};
int *pb = &s.b;
char *pa = &s.a;
long *pc1 = &s.c[1];
long *pc = s.c + 1;
void *pv = &s.b;
int *pw = &w[2];
void *pw0 = &w[0];
int *parr = &arr[2].b;
char same[8];
int got_b, got_w;
long got_c;
void main(void) {
    same[0] = pb == &s.b;
    same[1] = pa == &s.a;
    same[2] = pc1 == &s.c[1];
    same[3] = pc == &s.c[1];
    same[4] = pv == (void *)&s.b;
    same[5] = pw == w + 2;
    same[6] = pw0 == (void *)w;
    same[7] = parr == &arr[2].b;
    got_b = *pb;
    got_w = *pw;
    got_c = *pc1;
    *parr = -7;
}

/* expect pa: char * = &s */
/* expect pw: int * = &w + 4 */
/* expect pw0: void * = &w */
/* expect same: char[8] = 1, 1, 1, 1, 1, 1, 1, 1 */
/* expect got_b: int = 0x1234 */
/* expect got_w: int = 30 */
/* expect got_c: long = 6 */
/* crun settings: default, a12+asm */
