/* The left operand of a comma that is an && or || (or a ?:) while the other operand of an
   outer operator waits in a register: the right of && / || reads through DE, so the
   waiting value moves to another pair on the path that falls through; the path that jumps
   from the left test to the end label must find it in the same pair. Cut down from a
   random structure program (a12+nc). */
/* crun settings: default, a12+nc, d16+nc, b48+nc, a12+asm+nc, smdefault */
struct S { int v[3]; unsigned u; char tag; unsigned char b[3]; };
struct S gb = {{1, 2, 3}, 255u, 7, {1, 2, 3}};
struct S gs[2] = {{{4, 5, 6}, 1000u, 8, {4, 5, 6}}, {{7, 8, 9}, 30000u, 9, {7, 8, 9}}};
int gm[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 0, 11, 12}};
unsigned field_u(const struct S *s) { return s->u; }
unsigned none(const struct S *s) { return s->u - s->u; }
unsigned r1, r2, r3, r4, r5, r6;
void calc(struct S *pa, int k) {
    /* || and && leaving at their left test, || falling through to its right */
    r1 = (k ? pa[1] : gb).u + ((field_u(pa) || gm[2][k]), (k ? pa[1] : gb)).u;
    r2 = (k ? pa[1] : gb).u + ((none(pa) && gm[2][k]), (k ? pa[1] : gb)).u;
    r3 = (k ? pa[1] : gb).u - ((none(pa) || gm[2][k + 1]), (k ? pa[1] : gb)).u;
    /* a word product waiting; a ?: as the comma's left */
    r4 = gm[1][k] * (unsigned)((field_u(pa) || gm[2][k]), gm[0][k + 2]);
    r5 = (k ? pa[1] : gb).u ^ ((field_u(pa) ? gm[2][k] : gm[2][k + 1]), gs[k].u);
    /* the comma nested inside another comma's right */
    r6 = (k ? pa[1] : gb).u + (k, ((field_u(pa) || gm[2][k]), (k ? pa[1] : gb))).u;
}
void main(void) { calc(gs, 0); }
/* expect r1: unsigned = 510 */
/* expect r2: unsigned = 510 */
/* expect r3: unsigned = 0 */
/* expect r4: unsigned = 15 */
/* expect r5: unsigned = 255 ^ 1000 */
/* expect r6: unsigned = 510 */
