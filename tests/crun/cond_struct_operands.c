/* Members of two ?: of structures as the operands of one operator, with arms indexed by
   variables (through a pointer parameter and in a global array): the first ?:'s address waits
   in its pair while the second is computed, and each member is read through its own. */
/* crun settings: default, a12+nc, a12+nc+nq, a12+nc+route, a12+sm, a12+sm+nc, a12+sm+nq, a12+sm+route */
struct S { int v[3]; unsigned u; char tag; unsigned char b[3]; };
struct S gb = {{1, 2, 3}, 1000u, 'g', {4, 5, 6}};
struct S gs[3] = {{{10, 11, 12}, 7u, 'a', {1, 2, 3}},
                  {{20, 21, 22}, 300u, 'b', {7, 8, 9}},
                  {{30, 31, 32}, 5000u, 'c', {10, 11, 12}}};
int gm[3][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}};
struct S la[2] = {{{-1, -2, -3}, 65000u, 'x', {200, 201, 202}},
                  {{-4, -5, -6}, 123u, 'y', {210, 211, 212}}};
unsigned r_diff, r_sum, r_mix;
int r_v;

void calc(struct S *pa, int k)
{
    int j = 2;
    r_diff = ((gb.u ? pa[k] : gs[j]).u - (gb.u ? gs[j] : pa[k]).u) % gm[2][j];
    r_sum = (gb.u ? pa[k] : gs[j]).u + (k ? gs[j - 1] : gs[0]).u + gm[2][j];
    r_v = (k ? pa[k - 1] : gs[j]).v[j] * (gb.tag ? gs[k] : pa[0]).b[k];
    r_mix = (gb.u ? pa[k] : gs[j]).tag + (j > 1 ? gs[j] : pa[k]).b[j - 1];
}

void main(void)
{
    calc(la, 1);
}
/* expect r_diff: unsigned = (65536 + 123 - 5000) % 10 */
/* expect r_sum: unsigned = 123 + 300 + 10 */
/* expect r_v: int = -3 * 8 */
/* expect r_mix: unsigned = 'y' + 11 */
