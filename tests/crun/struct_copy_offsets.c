/* Structure copies between elements at constant indexes of an automatic array and of an
   array reached through a pointer parameter: both addresses carry an offset, and folding the
   second into AX overwrote the first, so the element was copied onto itself. */
/* crun settings: default, a12+nc, a12+nc+nq, a12+nc+route, a12+sm, a12+sm+nq, a12+sm+route */
struct S { int v[3]; unsigned u; char tag; unsigned char b[3]; };
struct S g0 = {{1, 2, 3}, 4, 5, {6, 7, 8}}, g1 = {{11, 12, 13}, 14, 15, {16, 17, 18}};
struct S ya[2];
int calc(struct S *pa, int k) {
    struct S ca[2] = {{{21, 22, 23}, 24, 25, {26, 27, 28}}, {0}};
    ca[1] = pa[1];
    ya[0] = ca[0];
    ya[1] = ca[1];
    return k;
}
void main(void) {
    struct S la[2];
    la[0] = g0;
    la[1] = g1;
    calc(la, 1);
}
/* expect ya: {int[3], unsigned, char, unsigned char[3]}[2] = {{{21, 22, 23}, 24, 25, {26, 27, 28}}, {{11, 12, 13}, 14, 15, {16, 17, 18}}} */
