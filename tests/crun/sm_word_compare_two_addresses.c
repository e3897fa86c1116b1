/* Two words each read through an address (an element reached by a variable index, and a
   member of the structure a ?: chose) meet in a comparison or an arithmetic operator while
   a product waits on the stack and DE holds a register variable: only HL is left for the
   addresses, so one word is loaded first instead of the two addresses taking HL from each
   other. Cut down from a random structure program of the static model. */
/* crun settings: smdefault, default */
struct S { int v[3]; unsigned u; char tag; unsigned char b[3]; };
struct S gb = {{1, 2, 3}, 777u, (char)5, {9, 8, 7}};
struct S gs[3] = {{{4, 5, 6}, 11u, (char)1, {3, 2, 1}}, {{7, 8, 9}, 22u, (char)2, {6, 5, 4}},
                  {{10, 11, 12}, 33u, (char)3, {13, 14, 15}}};
struct S *gq = &gs[1];
int gm[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
unsigned gu = 300u, gv = 7u;
unsigned r1, r2, r3, r4, r6;
int r5;
void main(void) {
    struct S lb = {{100, 200, 300}, 50u, (char)7, {1, 2, 3}};
    int ia = 2, ib = 0;
    r1 = (gu * gv) / (gm[2][ia] <= (ib ? lb : lb).u);
    r2 = (gu * gv) - (gm[2][ia] - (ib ? lb : lb).u);
    r3 = (gu * gv) + (gm[2][ia] ^ (ib ? lb : lb).u);
    r4 = (gu * gv) % (((ib ? lb : lb).u > gm[1][ia]) + 7);
    r5 = (((gb.u * gq[1].b[0]) / (gm[2][ia - 1] <= (ib ? lb : lb).u)) <
          ((gb.u % (ib ? lb : lb).u) ? (gq[1].b[0] * (char)-40) : ((int)(ib ? lb : lb).u)));
    r6 = (gu * gv) / ((gm[2][ia] == (ib ? gs[0] : lb).u) + 1);
}
/* expect r1: unsigned = 2100 */
/* expect r2: unsigned = 2139 */
/* expect r3: unsigned = 2157 */
/* expect r4: unsigned = 4 */
/* expect r5: int = 1 */
/* expect r6: unsigned = 2100 */
