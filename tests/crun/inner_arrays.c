/* Arrays reached through a pointer and indexed by a variable: a row of a 2-D or 3-D array
   and an array member behind ->, read and written, at offset 0 and past it. The inner array
   stands for its address; its contents must not be loaded in its place. */
/* crun settings: default, smdefault */
struct s { int head; char c[3]; int w[4]; };
struct s gs;
int g2[3][4];
char g3[2][3][4];
int r_row, r_mem, r_w, r_3d;

void main(void)
{
    struct s *p = &gs;
    int i = 2, j = 3, k = 1;
    g2[i][j] = 77;
    g2[k][j] = g2[i][j] + 1;
    r_row = g2[1][3] * 100 + g2[2][3];
    p->c[k] = 'm';
    p->w[j] = -5;
    p->w[k] = p->w[j] * 3;
    r_mem = gs.c[1];
    r_w = gs.w[1] + gs.w[3];
    g3[k][i][j] = 9;
    g3[k - 1][i][j] = g3[k][i][j] + 1;
    r_3d = g3[0][2][3] * 10 + g3[1][2][3];
}
/* expect r_row: int = 7877 */
/* expect r_mem: int = 'm' */
/* expect r_w: int = -20 */
/* expect r_3d: int = 109 */
