/* A ?: between structures saves the pairs in use around it (here AX with the value of ||
   and HL with a negated member, both waiting for * and %). At its end its result, the
   chosen structure's address in HL, moves out of the pairs that are popped back; it must
   not move into AX, popped just after. Then .tag reads the chosen structure, not the
   value of ||. Cut down from a random structure program of the static model. */
/* crun settings: smdefault, a12+sm+nc+nq, default */
struct S { int v[3]; unsigned u; char tag; unsigned char b[3]; };
struct S gb = {{127, 128, 255}, 100u, (char)5, {84, 255, 0}};
struct S gs[3];
struct S *gq = &gs[1];
unsigned r1, r2;
void main(void) {
    struct S lb = {{1, 2, 3}, 7u, (char)9, {1, 2, 3}};
    struct S la[2] = {{{4, 5, 6}, 8u, (char)-3, {4, 5, 6}}, {{7, 8, 9}, 9u, (char)-4, {7, 8, 9}}};
    int ia = 2;
    r1 = (((int)(-gb.u)) %
          ((gb.u || ((lb.u >= lb.u) ? gb : ((-gq[(ia - 2)].tag) ? la[1] : (*(gq - 1)))).tag) *
           (~((lb.u >= lb.u) ? gb : ((-gq[(ia - 2)].tag) ? la[1] : (*(gq - 1)))).tag)));
    r2 = (((int)(-gb.u)) %
          ((gb.u || ((lb.u < lb.u) ? gb : ((ia - 2) ? gb : la[1])).tag) *
           (~((lb.u < lb.u) ? gb : ((ia - 1) ? la[1] : gb)).tag)));
}
/* expect r1: unsigned = 65532 */
/* expect r2: unsigned = 65535 */
