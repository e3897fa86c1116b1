/* Address constants of two-dimensional arrays and string literals in static initialisers:
   a row pointer steps whole rows (m + 1, &m[1]); an element of a row is an address constant
   (m[1], &m[1][2]); a literal plus a constant points into the literal, also in an
   automatic array's initialiser. Each is compared with
   the same expression computed at run time. */
/* crun settings: default, a12+nc, a12+nc+nq, a12+nc+route, a12+sm, a12+sm+nc, a12+sm+nq, a12+sm+route */
int m[2][3] = {{1, 2, 3}, {4, 5, 6}};
int (*p)[3] = m + 1;
int (*q)[3] = &m[1];
int *p1 = m[1];
int *p2 = &m[1][2];
const char *s1 = "abcdef" + 2;
const char *s2 = &"abcdef"[3];
const char *s3 = 4 + "abcdef";
int (*pe)[3] = m + 2;
int *pm = *m + 4;

int r_p, r_q, r_p1, r_p2, r_pe, r_pm;
char r_s1, r_s2, r_s3;
int r_same;
char r_loc0, r_loc1;

void main(void)
{
    int i = 1;
    const char *loc[2] = {"xyz" + 1, &"uvw"[2]};
    r_p = (*p)[0];
    r_q = q[0][1];
    r_p1 = p1[2];
    r_p2 = *p2;
    r_pe = pe[-1][2];
    r_pm = *pm;
    r_s1 = *s1;
    r_s2 = s2[1];
    r_s3 = *s3;
    r_loc0 = *loc[0];
    r_loc1 = loc[1][0];
    r_same = (p == m + i) + (q == &m[i]) * 2 + (p1 == m[i]) * 4 + (p2 == &m[i][2]) * 8 +
             (pe == m + 2 * i) * 16 + (pm == &m[i][i]) * 32;
}
/* expect r_p: int = 4 */
/* expect r_q: int = 5 */
/* expect r_p1: int = 6 */
/* expect r_p2: int = 6 */
/* expect r_pe: int = 6 */
/* expect r_pm: int = 5 */
/* expect r_s1: char = 'c' */
/* expect r_s2: char = 'e' */
/* expect r_s3: char = 'e' */
/* expect r_same: int = 63 */
/* expect r_loc0: char = 'y' */
/* expect r_loc1: char = 'w' */
