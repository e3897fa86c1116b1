/* Differences of pointers into an automatic array in the frame: the array itself on either
   side, element addresses and a pointer local, for elements of one, two and four bytes. */
/* crun settings: default, a12+nc, d16+nq */
int r_i[6], r_c[3], r_l[3];

void words(void)
{
    int la[5] = {1, 2, 3, 4, 5};
    int *q = la + 1;
    r_i[0] = la - (la + 2);
    r_i[1] = la - &la[3];
    r_i[2] = &la[4] - la;
    r_i[3] = q - la;
    r_i[4] = la - q;
    r_i[5] = (q + 3) - la;
}

void bytes(void)
{
    char lc[6];
    unsigned char *e = (unsigned char *)lc + 5;
    r_c[0] = lc - &lc[2];
    r_c[1] = (char *)e - lc;
    r_c[2] = (lc + 1) - lc;
}

void longs(void)
{
    long ll[3];
    long *m = &ll[2];
    r_l[0] = m - ll;
    r_l[1] = ll - m;
    r_l[2] = ll - (ll + 1);
}

void main(void)
{
    words();
    bytes();
    longs();
}
/* expect r_i: int[6] = {-2, -3, 4, 1, -1, 4} */
/* expect r_c: int[3] = {-2, 5, 1} */
/* expect r_l: int[3] = {2, -2, -1} */
