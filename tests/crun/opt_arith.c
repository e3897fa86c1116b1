/* Constant steps that follow each other (sums of immediates, increments next to adds and
   subtracts), in char, int, long and on pointers, the value used between the steps, and
   the carries that the steps must keep. */
unsigned char c1 = 250, c2 = 3;
signed char sc = -100;
int i1 = 1000, i2 = -1;
unsigned u1 = 0xFFFE;
long l1 = 0xFFFF, l2 = -1;
int arr[6] = { 1, 2, 3, 4, 5, 6 };

unsigned char r_c1, r_c2, r_c3, r_c4;
signed char r_sc;
int r_i1, r_i2, r_i3, r_i4, r_i5, r_diff;
unsigned r_u1, r_u2;
long r_l1, r_l2, r_l3;
int r_p1, r_p2;
int r_cnt;

static int add2(int a) { return a + 1 + 1; }
static int sub3(int a) { return a - 1 - 2; }
static unsigned char cstep(unsigned char a) { a += 200; a += 200; return a; }

void main(void)
{
    int *p = arr;
    int k;
    r_c1 = c1 + 3 + 4;
    r_c2 = cstep(c2);
    r_c3 = c1;
    r_c3++;
    r_c3 += 5;
    r_c4 = c2 - 1 - 1 - 1 - 1;
    r_sc = sc - 100;
    r_i1 = i1 + 200 + 300;
    r_i2 = add2(i2);
    r_i3 = sub3(i1);
    r_i4 = i1;
    ++r_i4;
    r_i4 += 2;
    --r_i4;
    r_i4 -= 0x100;
    r_i5 = i2 + 1;
    r_u1 = u1 + 1 + 1;
    r_u2 = u1 - 0xFFFF;
    r_l1 = l1 + 1;
    r_l2 = l2 + 2;
    r_l3 = l1 - 0x10000 - 1;
    p++;
    p += 2;
    r_p1 = *p;
    p--;
    r_p2 = p[-1] + p[2];
    r_diff = (int)(&arr[5] - p);
    for (k = 0; k < 300; k += 3)
        r_cnt++;
}
/* expect r_c1: unsigned char = 1 */
/* expect r_c2: unsigned char = (3 + 400) % 256 */
/* expect r_c3: unsigned char = 0 */
/* expect r_c4: unsigned char = 255 */
/* expect r_sc: signed char = 56 */
/* expect r_i1: int = 1500 */
/* expect r_i2: int = 1 */
/* expect r_i3: int = 997 */
/* expect r_i4: int = 1002 - 256 */
/* expect r_i5: int = 0 */
/* expect r_u1: unsigned = 0 */
/* expect r_u2: unsigned = 0xFFFF */
/* expect r_l1: long = 0x10000 */
/* expect r_l2: long = 1 */
/* expect r_l3: long = -2 */
/* expect r_p1: int = 4 */
/* expect r_p2: int = 2 + 5 */
/* expect r_diff: int = 3 */
/* expect r_cnt: int = 100 */
/* crun settings: default, a12+pn, a12+pv, a12+pc, a12+qr, a12+ql1, a12+ql4, a12+qc */
