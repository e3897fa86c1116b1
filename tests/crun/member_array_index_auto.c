/* An array member of an automatic structure (and of an automatic array of structures)
   indexed by a variable: the element's address is the frame's plus the member's offset plus
   the scaled index, never the symbol's address alone. Stores and loads both go through it. */
/* crun settings: default, a12+nc, a12+nc+nq, a12+nc+route, a12+sm, a12+sm+nc, a12+sm+nq, a12+sm+route */
struct blob { char tag; int v[3]; };
struct rec { unsigned char n; char name[4]; int w[2]; };

int r_v0, r_v1, r_v2;
unsigned char r_tag;
int r_sum;
char r_name[4];
int r_w;
int r_back;

void main(void)
{
    struct blob b;
    struct rec tab[2];
    int i, j;
    b.tag = 'q';
    for (i = 0; i < 3; i++) b.v[i] = 10 * (i + 1);
    r_v0 = b.v[0];
    r_v1 = b.v[1];
    r_v2 = b.v[2];
    r_tag = b.tag;
    for (i = 0; i < 2; i++) {
        tab[i].n = (unsigned char)(i + 7);
        for (j = 0; j < 4; j++) tab[i].name[j] = (char)('a' + 4 * i + j);
        for (j = 0; j < 2; j++) tab[i].w[j] = 1000 * (i + 1) + j - 300;
    }
    r_sum = 0;
    for (i = 0; i < 2; i++)
        for (j = 0; j < 2; j++) r_sum += tab[i].w[j];
    for (j = 0; j < 4; j++) r_name[j] = tab[1].name[j];
    i = 1;
    j = 3;
    r_w = tab[i].w[i] + tab[i - 1].name[j];
    b.v[i + 1] = -b.v[i];
    r_back = b.v[2] + tab[0].n;
}
/* expect r_v0: int = 10 */
/* expect r_v1: int = 20 */
/* expect r_v2: int = 30 */
/* expect r_tag: unsigned char = 'q' */
/* expect r_sum: int = (700 + 701 + 1700 + 1701) */
/* expect r_name: char[4] = {'e', 'f', 'g', 'h'} */
/* expect r_w: int = 1701 + 'd' */
/* expect r_back: int = -20 + 7 */
