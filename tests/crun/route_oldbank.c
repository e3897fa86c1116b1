/* The old bank scheme (CCQ3V0_OLDBANKSPEC): a __banked1 function before the first ordinary function and
   a callf function after it. The object numbers its code, callf code and bank sections in
   that order; the assembler source names them in that order at every debug level, so both
   routes place the code alike. */
/* crun settings: b48+oldbank, b48+oldbank+route+ng, b48+oldbank+route+g1, b48+oldbank+route */
int x, y, z;
/* expect x: int = 3 */
/* expect y: int = 0x2A + 3 */
/* expect z: int = 0x1234 * 2 */
__banked1 int f1(int a) { return a + 1; }
callf int twice(int a) { return a * 2; }
int plain(int a) { return a + 0x2A; }
__banked1 int f2(int a) { return plain(a) + f1(0) - 1; }
void main(void)
{
    x = f1(2);
    y = f2(3);
    z = twice(0x1234);
}
