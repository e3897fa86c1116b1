/* A member of a structure a function returns is read from the callee's own copy of its
   result; a later call of the same function, made while the other operand of an operator
   is computed, writes that copy again. The member is read before that call: directly, as a
   ?: arm, after a comma, as a byte, as a long, as an element of an array member. Cut down from a random structure program
   (a12+nc+nq, which takes the left operand first). */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc+nq, b48+nc, a12+asm+nc+nq */
struct S { int v[3]; unsigned u; char tag; unsigned char b[3]; };
struct L { long l; int i; };
struct S gs[2] = {{{-1255, -8595, 30279}, 32767u, 96, {19, 255, 255}},
                  {{0, 2, 0}, 15197u, -74, {255, 120, 229}}};
struct S mk(int x, int n) { struct S t; t = gs[n]; t.v[0] = x; return t; }
struct L ml(long v) { struct L t; t.l = v; t.i = (int)v; return t; }
unsigned r1, r2, r3, r4, r5, r6, r7, r9;
long r8;
void calc(struct S ps, int k) {
    r1 = mk(1, 1).u + (k | mk(1, 0).u);
    r2 = mk(1, 1).u / (gs[k].u | mk(k, 0).u);
    r3 = (k ? gs[1] : mk(1, 1)).u + (k | mk(1, 0).u);
    r4 = (ps, mk(1, 1)).u + (k | mk(1, 0).u);
    r5 = mk(1, 1).tag + (k | mk(1, 0).tag);
    r6 = mk(7, 1).v[0] - (k ^ mk(2, 0).v[0]);
    r7 = mk(1, 1).u - (k + mk(1, 0).u) * 2;
    r8 = ml(100000L).l - (k | ml(3L).l);
    r9 = mk(0, 1).b[k] - (k ^ mk(0, 0).b[k]);
}
void main(void) { calc(gs[0], 0); }
/* expect r1: unsigned = 15197 + 32767 */
/* expect r2: unsigned = 0 */
/* expect r3: unsigned = 15197 + 32767 */
/* expect r4: unsigned = 15197 + 32767 */
/* expect r5: unsigned = -74 + 96 */
/* expect r6: unsigned = 5 */
/* expect r7: unsigned = (15197 - 32767 * 2) & 65535 */
/* expect r8: long = 99997 */
/* expect r9: unsigned = 236 */
