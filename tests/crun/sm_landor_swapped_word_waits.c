/* A word left with its bytes exchanged (a product with its low byte xor-ed) waits in BC
   while && or || is computed; the right operand's element, indexed by a variable, needs a
   run-time multiply, so its path puts the word in order to move it out of BC and back.
   Both paths must reach the end label with the bytes in the same order: leaving at the
   left test and falling through. Cut down from a random structure program of the static
   model. */
/* crun settings: smdefault, a12+sm+nc, a12+sm+nc+nq, a12+sm16+nc, default */
struct S { int v[3]; unsigned u; char tag; unsigned char b[3]; };
int gm[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 0, 2}};
unsigned r1, r2, r3, r4, r5, r6;
void main(void) {
    struct S la[2] = {{{1, 2, 3}, 35894u, 92, {1, 2, 3}}, {{4, 5, 6}, 50930u, 94, {4, 5, 6}}};
    int ib = 2, iz = 0;
    int (*lp)[4] = gm;
    /* || leaving at its left test, then falling through to a true and a false right */
    r1 = (2 ^ (65358u * la[1].u)) - (lp[2][3] || la[ib - 1].u);
    r2 = (2 ^ (65358u * la[1].u)) - (lp[2][2] || la[ib - 1].u);
    r3 = (2 ^ (65358u * la[1].u)) - (lp[2][2] || (la[ib - 2].u - la[0].u));
    /* && leaving at its left test, then falling through */
    r4 = (2 ^ (65358u * la[1].u)) - (lp[2][2] && la[ib - 1].u);
    r5 = (2 ^ (65358u * la[1].u)) - (lp[2][3] && la[ib - 1].u);
    /* the right itself an && (the random program's shape) */
    r6 = (lp[2][3] ^ (65358u * la[ib - 1].u)) - ((unsigned)lp[2][3] || (la[ib - 1].u && la[iz].u));
}
/* expect r1: unsigned = ((2 ^ (65358 * 50930)) - 1) & 65535 */
/* expect r2: unsigned = ((2 ^ (65358 * 50930)) - 1) & 65535 */
/* expect r3: unsigned = ((2 ^ (65358 * 50930)) - 0) & 65535 */
/* expect r4: unsigned = ((2 ^ (65358 * 50930)) - 0) & 65535 */
/* expect r5: unsigned = ((2 ^ (65358 * 50930)) - 1) & 65535 */
/* expect r6: unsigned = ((2 ^ (65358 * 50930)) - 1) & 65535 */
