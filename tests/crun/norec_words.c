/* With -qr (bit 0x200 cleared): a norec callee's third argument in _@NRARG0 and a long in
   two argument words, the words saved around an argument that calls; noauto and flashf
   callees. */
/* crun options: -qr */
int r1, r2, r3, r4, r5, r6, r7, r8;
/* expect r1: int = 0x1111 */
/* expect r2: int = 0x2222 */
/* expect r3: int = 0x3333 */
/* expect r4: int = 7 */
/* expect r5: int = 'q' */
/* expect r6: int = 9 */
/* expect r7: int = 0x5678 */
/* expect r8: int = 0x44 */
int g = 0x3333;
int id(int a) { return a; }
norec void g3(int a, int b, int c) { r1 = a; r2 = b; r3 = c; }
noauto void na(int a) { r4 = a; }
norec void gc(char c, int b) { r5 = c; r6 = b; }
norec void gl(int a, int b, long l) { r7 = (int)l; }
__flashf void ff(int a) { r8 = a; }
void main(void)
{
    g3(0x1111, id(0x2222), g);
    na(7);
    gc('q', 9);
    gl(1, 2, 0x12345678L);
    ff(0x44);
}
