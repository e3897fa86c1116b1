/* Static model: calls of __flash functions (assembler callees in sm_flash_callees.asm): the
   first argument in AX, the others pushed last first, results in BC, C and CY; the stack
   taken back by pops (4 bytes; 10 without bit 0x1 of the optimisation word; 12 for a bit
   result) or through SP (10 bytes with bit 0x1, 12 bytes), and a call through a pointer. */
/* crun settings: a12+sm, a12+sm+qc, a12+sm+nc, a12+sm+nq, a12+sm+asm, d16+sm, b48+sm, smoptions, a12, d16 */
/* crun asm: sm_flash_callees.asm */
__flash int fl3(int a, int b, int c);
__flash int fl6(int a, int b, int c, int d, int e, int f);
__flash int fl7(int a, int b, int c, int d, int e, int f, int g);
__flash char flc(int a, char b);
__flash bit flb(int a, int b, int c, int d, int e, int f, int g);
__flash int (*flp)(int, int, int) = fl3;
int r3, r6, r7, rp, rn;
char rc;
bit rb, rb0;
int k = 20;

void main(void)
{
    r3 = fl3(100, 30, 5);
    r6 = fl6(1000, 1, 2, 3, 4, -1);
    r7 = fl7(0, 10, 0, 0, 0, 0, 300);
    rc = flc(0, 'q');
    rb = flb(0, 0, 0, 0, 0, 0, 3);
    rb0 = flb(1, 1, 1, 1, 1, 1, 2);
    rp = flp(1, 2, 3);
    rn = fl3(fl3(k, 1, 1), fl6(0, 0, 0, 0, 0, 5), k);
}
/* expect r3: int = 75 */
/* expect r6: int = 999 */
/* expect r7: int = 290 */
/* expect rc: char = 'q' */
/* expect rb: bit = 1 */
/* expect rb0: bit = 0 */
/* expect rp: int = 2 */
/* expect rn: int = 20 - 5 + 20 */
