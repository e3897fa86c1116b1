/* Stores of a function's four-byte address (address, bank and call kind) with -mf: into a
   static pointer, a member reached through a pointer, an element of a structure array at a
   variable index, automatics, a table entry through a pointer parameter and at a constant
   index; each pointer then called, for a callee in a code bank (modules/banked_callees.c,
   bank 1 under mfbank) and one in the common area. */
/* crun settings: b48, b48+mfbank, b48+mfbank+nq, b48+mfbank+asm, b48+mf, b48+mf+asm, b48+mfsm */
/* crun modules: modules/banked_callees.c */
int bset(int v);
int cset(int v) { return v * 3; }
struct ops { int tag; int (*set)(int); };
struct ops o;
struct ops *po = &o;
struct ops arr[3];
int (*fp)(int);
int (*tab[2])(int);
int r1, r2, r3, r4, r5, r6, r7, r8;
unsigned char i = 1;
/* expect r1: int = 101 */
/* expect r2: int = 6 */
/* expect r3: int = 103 */
/* expect r4: int = 12 */
/* expect r5: int = 105 */
/* expect r6: int = 18 */
/* expect r7: int = 107 */
/* expect r8: int = 24 */
int run(int (**slot)(int), int v) { *slot = bset; return (*slot)(v); }
void main(void)
{
    int (*la)(int);
    int (*lb)(int);
    fp = bset; r1 = fp(1);
    fp = cset; r2 = fp(2);
    po->set = bset; r3 = o.set(3);
    arr[i].set = cset; r4 = arr[1].set(4);
    la = bset; lb = cset; r5 = la(5); r6 = lb(6);
    r7 = run(&tab[i], 7);
    tab[0] = cset; r8 = tab[0](8);
}
