/* The right operand of || is a member of a ?:-chosen structure whose address comes in AX;
   reading it through HL moves the waiting value out of HL into BC, and the value waiting in
   BC is pushed. Before the right's jump both go back: the value into HL, and the pushed
   pair popped, so that the path leaving at the left test (with nothing pushed) and the one
   falling through reach the end label with the stack as deep; the function then returns
   to its caller. Cut down from a random structure program of the static model. */
/* crun settings: smdefault, a12+sm+nc, a12+sm+nc+nq, a12+sm16+nc, default */
struct S { int v[3]; unsigned u; char tag; unsigned char b[3]; };
struct S ga = {{1, 2, 3}, 100u, 9, {1, 2, 3}};
struct S gb = {{4, 5, 6}, 200u, 5, {4, 5, 6}};
struct S gs[3] = {{{7, 8, 9}, 300u, 40, {7, 8, 9}}, {{1, 1, 1}, 0u, 0, {0, 0, 0}},
                  {{2, 2, 2}, 65535u, 3, {2, 2, 2}}};
struct S *gq = &gs[1];
unsigned char r1, r2, r3;
unsigned rf;
unsigned usum_p(const struct S *s) { return s->u + s->tag; }
unsigned calc(struct S *pa, int k) {
    struct S ca[2] = {{{1, 9120, 22040}, 32767u, 0, {211, 167, 128}}, {0}};
    ca[1] = pa[1];
    /* usum_p(pa + 1) is not 0: || leaves at its left test */
    r1 = (!(((65535u <= usum_p(&pa[k])) ? ca[k - 1] : ((((char)-125 ? ga : gb).tag - 12384) ? gq[k] : ca[k])).tag / 36)) ^
         ((((65535u <= usum_p(&pa[k])) ? ca[k - 1] : ((((char)-125 ? ga : gb).tag - 12384) ? gq[k] : ca[k])).tag - (-67)) |
          (usum_p(pa + 1) || ((65535u <= usum_p(&pa[k])) ? ca[k - 1] : ((((char)-125 ? ga : gb).tag - 12384) ? gq[k] : ca[k])).tag));
    /* usum_p(pa) is 0: || falls through to its right */
    r2 = (!(((65535u <= usum_p(&pa[k])) ? ca[k - 1] : ((((char)-125 ? ga : gb).tag - 12384) ? gq[k] : ca[k])).tag / 36)) ^
         ((((65535u <= usum_p(&pa[k])) ? ca[k - 1] : ((((char)-125 ? ga : gb).tag - 12384) ? gq[k] : ca[k])).tag - (-67)) |
          (usum_p(pa) || ((65535u <= usum_p(&pa[k])) ? ca[k - 1] : ((((char)-125 ? ga : gb).tag - 12384) ? gq[k] : ca[k])).tag));
    r3 = ca[1].tag;
    return 25;
}
void main(void) {
    rf = calc(gq, 1);
}
/* usum_p(&gq[1]) is 65538 & 65535 = 2, so the chosen structure is gq[1] (tag 3, / 36 gives 0) */
/* expect r1: unsigned char = 1 ^ ((3 + 67) | 1) */
/* expect r2: unsigned char = 1 ^ ((3 + 67) | 1) */
/* expect r3: unsigned char = 3 */
/* expect rf: unsigned = 25 */
