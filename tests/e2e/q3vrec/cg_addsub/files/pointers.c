/* Offsets and subtracts pointers whose targets run from 1 to 1024 bytes, so the same index is
   scaled differently for each. The sums are discarded. */
struct S3 { char a[3]; };
struct S256 { char a[256]; };
struct S257 { char a[257]; };
struct S300 { char a[300]; };
struct S512 { char a[512]; };
struct S1024 { char a[1024]; };
char *p1;
int *p2;
struct S3 *p3;
long *p4;
struct S256 *p256;
struct S257 *p257;
struct S300 *p300;
struct S512 *p512;
struct S1024 *p1024;
void *q;
unsigned char k;
int n;
/* The byte offset is 3 times the element size: 9 for p3, 771 for p257. */
void constant(void) { p1 + 3; p2 + 3; p3 + 3; p4 + 3; p256 + 3; p257 + 3; p300 + 3; p512 + 3; p1024 + 3; }
void byte_index(void) { p2 + k; p3 + k; p4 + k; p256 + k; p257 + k; p300 + k; p512 + k; p1024 + k; }
void int_index(void) { p2 + n; p3 + n; p4 + n; p256 + n; p300 + n; p1024 + n; }
void minus(void) { p2 - n; p3 - 2; }
/* The cast makes both operands count in longs. */
void difference(void) { n = p2 - p2; n = p4 - (long *)p2; }
int arr[6] = {1, 2, 3, 4, 5, 6};
/* An address constant: it points at arr[4], which holds 5. */
int *init = &arr[3] + 1;
void void_pointer(void) { q + 1; }
