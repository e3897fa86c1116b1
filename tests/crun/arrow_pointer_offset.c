/* A member reached through a pointer plus a constant, (p + 1)->m and (p - 1)->a[i]: the
   constant's offset stays beside the member's (an array member dropped it, reading the
   pointer's own element). */
/* crun settings: default, a12+nc, a12+nc+nq, a12+nc+route, a12+sm, a12+sm+nq, a12+sm+route */
struct S { int v[3]; unsigned u; char tag; unsigned char b[3]; };
struct S gs[3] = {{{1,2,3},4,5,{6,7,8}}, {{11,12,13},14,15,{16,17,18}}, {{21,22,23},24,25,{26,27,28}}};
struct S *gq = &gs[1];
int r1, r2, r3, r4;
void main(void) {
    int ia = 1;
    r1 = (gq - 1)->b[2];
    r2 = (gq - 1)->b[ia + 1];
    r3 = (gq - 1)->b[ia];
    r4 = (gq + 1)->v[ia];
}
/* expect r1: int = 8 */
/* expect r2: int = 8 */
/* expect r3: int = 7 */
/* expect r4: int = 22 */
