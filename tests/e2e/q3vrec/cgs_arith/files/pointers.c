/* Offsets and subtracts pointers with element sizes from 1 to 1024 bytes, using constant, byte and
   int indexes; the results are discarded. */
char *p;
int *q;
struct S3 { char a, b, c; } *s3;
struct S256 { char a[256]; } *s256;
struct S257 { char a[257]; } *s257;
struct S300 { char a[300]; } *s300;
struct S1024 { char a[1024]; } *s1024;
struct S512 { char a[512]; } *s512;
char arr[10];
int iarr[10];
unsigned char x;
int n;
void steps(register char *r)
{
    r + 3;
    r + 4;
    p + 3;
    *(p + 5);
    *(arr + 5);
    arr[x];
    iarr[x];
    iarr[n];
    s3 + x;
    s256 + x;
    /* With x = 2 the offset is 514 bytes. */
    s257 + x;
    s300 + x;
    s512 + x;
    s1024 + x;
    q + n;
    s3 + n;
    /* The cast makes the difference count bytes, not ints. */
    p - (char *)q;
    q - q;
    q - n;
}
