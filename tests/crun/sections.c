/* Variables of every section kind read back and assigned from main: short-direct data with
   and without initial values, bits, fixed addresses (__directmap), a const in ROM and
   block-scope statics with and without initial values. */
sreg int s_init = 0x1234;
sreg char s_byte = 5;
sreg int s_zero;
sreg int s_set;
bit b1;
boolean b2;
__directmap int fixed_w = 0xF100;
__directmap char fixed_b = 0xF103;
const int rom = -300;
int from_sreg;
int from_rom;
int from_static;
int from_fixed;
int from_later;

void main(void)
{
    static int keep = 0x4321;
    static int later;
    s_set = 0x7FFE;
    fixed_w = 77;
    fixed_b = 0xA5;
    from_sreg = s_init;
    from_rom = rom;
    later = 9;
    from_static = keep;
    from_fixed = fixed_w;
    from_later = later;
}

/* expect s_init: int = 0x1234 */
/* expect s_byte: char = 5 */
/* expect s_zero: int = 0 */
/* expect s_set: int = 0x7FFE */
/* expect b1: bit = 0 */
/* expect b2: bit = 0 */
/* expect fixed_w: int = 77 */
/* expect fixed_b: unsigned char = 0xA5 */
/* expect rom: int = -300 */
/* expect from_sreg: int = 0x1234 */
/* expect from_rom: int = -300 */
/* expect from_static: int = 0x4321 */
/* expect from_fixed: int = 77 */
/* expect from_later: int = 9 */
/* crun settings: default, a12+asm, d16+asm+nq */
