/* norec, noauto callees: arguments in AX, DE, A and E as the callees' prologues expect them,
   under the default code bits (bit 0x200 set: no norec argument words). */
/* crun settings: default, smdefault */
int r1, r2, r3, r4, r5, r6;
/* expect r1: int = 0x1111 */
/* expect r2: int = 0x2222 */
/* expect r3: int = 0x3333 */
/* expect r4: int = 7 */
/* expect r5: int = 'q' */
/* expect r6: int = 9 */
norec void g2(int a, int b) { r1 = a; r2 = b; }
norec void g1(int a) { r3 = a; }
noauto void na(int a) { r4 = a; }
norec void gc(char c, int b) { r5 = c; r6 = b; }
void main(void)
{
    g2(0x1111, 0x2222);
    g1(0x3333);
    na(7);
    gc('q', 9);
}
