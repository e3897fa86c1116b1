/* Address constants into arrays of arrays in static initialisers: an element's address
   (&a[1][1]), a row (a[1], which stands for its first element's address), a row plus an
   offset, a row of a three-dimensional array, and pointers to pointers (E0750 before). Each
   pointer is compared with the address computed at run time. */
/* crun settings: default, a12+nc, smdefault */
int a[2][2];
int b[2][3][4];
char c[3][5];
int *g42[2][2] = {{&a[0][0], &a[0][1]}, {&a[1][0], &a[1][1]}};
int **g41[3] = {&g42[1][1], &g42[0][1], &g42[1][0]};
int *pa = a[1];
int *pb = b[1][2];
int *qb = &b[1][2][3];
int (*rb)[4] = b[1];
int *sb = b[1][2] + 1;
char *pc = c[2] + 3;
char *qc = &c[1][4];

int ok[10];
/* expect ok: int[10] = 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 */

void main(void)
{
    ok[0] = g42[1][1] == &a[1][1] && g42[0][1] == &a[0][1];
    ok[1] = g41[0] == &g42[1][1] && g41[1] == &g42[0][1] && g41[2] == &g42[1][0];
    ok[2] = *g41[0] == &a[1][1];
    ok[3] = pa == &a[1][0];
    ok[4] = pb == &b[1][2][0];
    ok[5] = qb == &b[1][2][3];
    ok[6] = rb == &b[1][0];
    ok[7] = sb == &b[1][2][1];
    ok[8] = pc == &c[2][3];
    ok[9] = qc == &c[1][4];
}
