/* Arrays and pointers as embedded code uses them: int, char and structure arrays indexed by
   variables, pointer walks up and down, a 2-D array, string copy and length loops, pointer
   differences and comparisons. */
/* crun settings: default, smdefault */
struct pt { int x; char tag; };

int tab[8] = { 5, -3, 12, 7, -20, 100, 0, 9 };
char buf[12];
char name[] = "q3v0";
int grid[3][4];
struct pt pts[4] = { { 10, 'a' }, { -20, 'b' }, { 300, 'c' }, { 4000, 'd' } };

int r_sum, r_max, r_idx, r_len, r_diff, r_walk, r_grid, r_diag, r_pts, r_ptag, r_rev;
char r_buf[12];
int r_tab[8];
char r_c2;

static int slen(const char *s)
{
    const char *p = s;
    while (*p)
        p++;
    return p - s;
}

static void scopy(char *d, const char *s)
{
    while ((*d++ = *s++) != 0)
        ;
}

static int sum(const int *p, int n)
{
    int s = 0;
    while (n--)
        s += *p++;
    return s;
}

void main(void)
{
    int i, j, k, m;
    int *p, *q;
    char *c;
    struct pt *sp;

    r_sum = sum(tab, 8);
    m = 0;
    for (i = 1; i < 8; i++)
        if (tab[i] > tab[m])
            m = i;
    r_max = tab[m];
    r_idx = m;

    scopy(buf, name);
    buf[4] = '-';
    scopy(buf + 5, "ab");
    r_len = slen(buf);
    for (i = 0; i < 12; i++)
        r_buf[i] = buf[i];
    c = &buf[2];
    r_c2 = c[1] + 1;

    p = &tab[1];
    q = tab + 6;
    r_diff = q - p;
    r_walk = (p < q) + (q[-1] == 100) * 2 + (*(p + 3) == -20) * 4;

    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++)
            grid[i][j] = i * 10 + j;
    k = 0;
    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++)
            k += grid[i][j];
    r_grid = k;
    r_diag = grid[0][0] + grid[1][1] + grid[2][2] + grid[2][3];

    k = 0;
    for (sp = pts; sp < pts + 4; sp++)
        k += sp->x;
    r_pts = k;
    i = 2;
    r_ptag = pts[i].tag + pts[i - 1].x;

    p = tab;
    q = tab + 7;
    while (p < q) {
        k = *p;
        *p++ = *q;
        *q-- = k;
    }
    for (i = 0; i < 8; i++)
        r_tab[i] = tab[i];
    r_rev = tab[0] * 10 + tab[7];
}
/* expect r_sum: int = 5 - 3 + 12 + 7 - 20 + 100 + 0 + 9 */
/* expect r_max: int = 100 */
/* expect r_idx: int = 5 */
/* expect r_len: int = 7 */
/* expect r_buf: char[12] = "q3v0-ab" */
/* expect r_c2: char = '1' */
/* expect r_diff: int = 5 */
/* expect r_walk: int = 7 */
/* expect r_grid: int = 138 */
/* expect r_diag: int = 0 + 11 + 22 + 23 */
/* expect r_pts: int = 10 - 20 + 300 + 4000 */
/* expect r_ptag: int = 'c' - 20 */
/* expect r_tab: int[8] = { 9, 0, 100, -20, 7, 12, -3, 5 } */
/* expect r_rev: int = 95 */
