/* An array compared with a pointer into it, the array on either side: every relation, for
   elements of one and two bytes, with the pointer at, inside and past the end of the array;
   and element addresses of an automatic array. Runs in both models. */
/* crun settings: default, a12+nc, smdefault */
char ac[4];
int ai[4];
unsigned char auc[4];
char *pc = ac;
int *pi = ai + 2;
unsigned char *puc = auc + 4;
int r_c[6], r_i[6], r_u[6], r_m[4], r_f[7];

/* An automatic array's element addresses (which the normal model keeps as the frame address
   with the element's offset aside) compared with the array plus a constant and a pointer. */
void frame(void)
{
    int la[4];
    int *q = la + 3;
    r_f[0] = (la + 3) != &la[3];
    r_f[1] = q == &la[3];
    r_f[2] = &la[1] < q;
    r_f[3] = &la[2] >= (la + 3);
    r_f[4] = la <= &la[0];
    r_f[5] = &la[0] > la;
    r_f[6] = (la + 1) >= la;
}

void main(void)
{
    r_c[0] = ac == pc;
    r_c[1] = ac != pc;
    r_c[2] = ac < pc;
    r_c[3] = ac <= pc;
    r_c[4] = ac > pc;
    r_c[5] = ac >= pc;
    r_i[0] = ai == pi;
    r_i[1] = ai != pi;
    r_i[2] = ai < pi;
    r_i[3] = ai <= pi;
    r_i[4] = ai > pi;
    r_i[5] = ai >= pi;
    r_u[0] = auc == puc;
    r_u[1] = auc != puc;
    r_u[2] = auc < puc;
    r_u[3] = auc <= puc;
    r_u[4] = auc > puc;
    r_u[5] = auc >= puc;
    r_m[0] = (ai + 2) == pi;
    r_m[1] = &ai[3] > pi;
    r_m[2] = (auc + 4) <= puc;
    r_m[3] = ai < pi && ac <= pc;
    frame();
}
/* expect r_c: int[6] = {1, 0, 0, 1, 0, 1} */
/* expect r_i: int[6] = {0, 1, 1, 1, 0, 0} */
/* expect r_u: int[6] = {0, 1, 1, 1, 0, 0} */
/* expect r_m: int[4] = {1, 1, 1, 1} */
/* expect r_f: int[7] = {0, 1, 1, 0, 1, 0, 1} */
