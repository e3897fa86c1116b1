/* Calls through four-byte function pointers to functions in a code bank (modules/banked_callees.c,
   bank 1 under mfbank) and in the common area: a pointer in a structure reached through a
   static pointer and through a parameter, a member of a static structure and static pointers,
   with int, char and long arguments (constants and an automatic) and results; the bank call
   comes back with the caller's registers. A function named as an argument to a
   function-pointer parameter goes as all four bytes (address, bank and call kind), first in
   registers or second on the stack. */
/* crun settings: b48, b48+mfbank, b48+mfbank+nq, b48+mfbank+asm, b48+mf, b48+mfsm */
/* crun modules: modules/banked_callees.c */
int bset(int v);
int bsum(int a, int b);
char bchar(char c);
long blong(long x);
int cset(int v) { return v * 3; }

struct ops { int tag; int (*set)(int); };
struct ops o_bank = {1, bset};
struct ops o_common = {2, cset};
struct ops *po = &o_bank;
int (*ps)(int, int) = bsum;
char (*pc)(char) = bchar;
long (*pl)(long) = blong;

int r1, r2, r3, r4, r5, r6, r7, r8;
char r9;
long r10;
/* expect r1: int = 6 + 100 */
/* expect r2: int = 7 + 100 */
/* expect r3: int = 8 * 3 */
/* expect r4: int = 9 + 100 */
/* expect r5: int = 0x1234 - 0x0034 */
/* expect r6: int = (12 + 100) + (13 * 3) */
/* expect r7: int = -5 + 100 */
/* expect r8: int = -5 * 3 */
/* expect r9: char = 'a' + 1 */
/* expect r10: long = 0x12345678L + 0x10001L */

int via(struct ops *p, int v) { return p->set(v); }
int apply(int (*f)(int), int v) { return f(v) + 1; }
int r11, r12, r13, r14;
int later(int v, int (*f)(int)) { return f(v) - 1; }
/* expect r13: int = 20 + 100 - 1 */
/* expect r14: int = 5 * 3 - 1 */
/* expect r11: int = 12 + 100 + 1 */
/* expect r12: int = 4 * 3 + 1 */

void main(void)
{
    int keep = -5;
    r1 = po->set(6);
    r2 = via(&o_bank, 7);
    r3 = via(&o_common, 8);
    r4 = o_bank.set(9);
    r5 = ps(0x1234, -0x34);
    r6 = po->set(12) + o_common.set(13);
    r7 = via(po, keep);
    r8 = via(&o_common, keep);
    r9 = pc('a');
    r10 = pl(0x12345678L);
    r11 = apply(bset, 12);
    r12 = apply(cset, 4);
    r13 = later(20, bset);
    r14 = later(5, cset);
}
