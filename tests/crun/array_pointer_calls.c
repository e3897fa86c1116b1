/* Pointers to arrays returned and passed: the value has exactly the declared type, however
   it is written (a variable, &m[k], m + k, a call's result), and indexing through it steps
   whole rows. */
/* crun settings: default, a12+nc, a12+nc+nq, a12+nc+route, a12+sm, a12+sm+nc, a12+sm+nq, a12+sm+route */
int m[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
char cm[2][4] = {"abc", "xyz"};

int r_third, r_third0, r_third1, r_pick, r_pick2, r_row, r_c;

int (*pick(int k))[3] { int (*q)[3]; q = &m[k]; return q; }
int (*step(int (*r)[3], int n))[3] { return r + n; }
int third(int (*r)[3]) { return r[0][2]; }
int rowsum(int (*r)[3], int k) { return r[k][0] + r[k][1] + r[k][2]; }
int cat(char (*s)[4], int k) { return s[k][1]; }

void main(void)
{
    int (*q)[3] = m;
    r_third = third(q);
    r_third0 = third(&m[0]) + third(m + 1) * 10;
    r_third1 = third(pick(2));
    r_pick = (*pick(1))[0];
    r_pick2 = pick(0)[2][1];
    r_row = rowsum(step(q, 1), 1) + rowsum(m, 0);
    r_c = cat(cm, 1) + cat(&cm[0], 0);
}
/* expect r_third: int = 3 */
/* expect r_third0: int = 63 */
/* expect r_third1: int = 9 */
/* expect r_pick: int = 4 */
/* expect r_pick2: int = 8 */
/* expect r_row: int = 24 + 6 */
/* expect r_c: int = 'y' + 'b' */
