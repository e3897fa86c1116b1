/* Word moves between int and pointer locals: copies through AX into pairs, reloads of the
   value just stored, nearby constants (one more, one less, the same), post-increment and
   post-decrement of a local whose old value is used, and a value kept across a compare. */
int g0, g1, g2, g3, g4, g5, g6, g7, g8, g9;
int *gp0, *gp1;
int arr[4] = {100, 200, 300, 400};
unsigned gu0, gu1;

int pick(int a, int b)
{
    int t;
    t = a;
    if (t > b)
        return t;
    return b;
}

void main(void)
{
    int a, b, c, d;
    int *p;
    unsigned u;

    a = 10;
    b = 11;
    c = 9;
    d = 10;
    g0 = a + b + c + d;          /* 40 */
    a = 0x1234;
    b = 0x1299;
    c = 0x5634;
    g1 = a;
    g2 = b;
    g3 = c;
    p = arr;
    d = *p++;                    /* 100, p at arr[1] */
    g4 = d + *p;                 /* 300 */
    d = *p--;                    /* 200, p at arr[0] */
    g5 = d - *p;                 /* 100 */
    a = 7;
    b = a++;                     /* b 7, a 8 */
    c = a--;                     /* c 8, a 7 */
    g6 = a * 100 + b * 10 + c;   /* 778 */
    u = 0xFFFF;
    gu0 = u + 1;                 /* 0 */
    u = 40000;
    if (u > 30000)
        gu1 = u;                 /* 40000 */
    g7 = pick(-5, 3);            /* 3 */
    g8 = pick(1000, -1000);      /* 1000 */
    gp0 = p + 3;
    gp1 = &arr[2];
    a = g7;
    b = a;
    a = 5;
    g9 = a + b;                  /* 8 */
}
/* expect g0: int = 40 */
/* expect g1: int = 0x1234 */
/* expect g2: int = 0x1299 */
/* expect g3: int = 0x5634 */
/* expect g4: int = 300 */
/* expect g5: int = 100 */
/* expect g6: int = 778 */
/* expect gu0: unsigned = 0 */
/* expect gu1: unsigned = 40000 */
/* expect g7: int = 3 */
/* expect g8: int = 1000 */
/* expect gp0: int * = &arr + 6 */
/* expect gp1: int * = &arr + 4 */
/* expect g9: int = 8 */
/* crun settings: default, a12+ql3, a12+ql4, d16+ql1, a12+qh, b48+qh, a12+qw2, a12+qw2+asm */
