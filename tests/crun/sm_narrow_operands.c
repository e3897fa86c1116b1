/* A byte assigned a word expression of variables: an operator whose low byte depends only
   on its operands' low bytes (+ - * & | ^ ~ unary minus) may work on the low bytes alone,
   but a right shift, a division, a remainder, a relation and a logical not need the whole
   words, also under the default c letter and in a compound assignment. Both models must
   give C's values. */
/* crun settings: a12+sm, a12+sm+nc, a12+sm+nq, d16+sm, a12, a12+nc, smoptions */
unsigned uw = 0xABCD, uv = 0x0302;
int iw = -0x1234;
unsigned char r_shr, r_shr9, r_div, r_mod, r_gt, r_eq, r_not, r_sar;
unsigned char r_add, r_mul, r_and, r_compl, r_neg, r_shl, r_mix;
char r_c;
unsigned char r_cadd = 1, r_cdiv = 0x40;

void main(void)
{
    r_shr = uw >> 8;
    r_shr9 = uw >> 9;
    r_div = uw / 0x100;
    r_mod = uw % 300;
    r_gt = uw > 0x1FF;
    r_eq = uv == 0x0102;
    r_not = !uv;
    r_sar = iw >> 4;
    r_c = iw / 0x10;
    r_add = uw + uv;
    r_mul = uw * uv;
    r_and = uw & 0x0FF0;
    r_compl = ~uw;
    r_neg = -uw;
    r_shl = uv << 3;
    r_mix = (uw >> 8) + uv;
    r_cadd += uw >> 8;
    r_cdiv += uw / uv;
}

/* expect r_shr: unsigned char = 0xAB */
/* expect r_shr9: unsigned char = 0x55 */
/* expect r_div: unsigned char = 0xAB */
/* expect r_mod: unsigned char = 0xABCD % 300 */
/* expect r_gt: unsigned char = 1 */
/* expect r_eq: unsigned char = 0 */
/* expect r_not: unsigned char = 0 */
/* expect r_sar: unsigned char = (-0x1234 >> 4) & 0xFF */
/* expect r_c: char = (-0x1234 / 0x10) & 0xFF */
/* expect r_add: unsigned char = 0xCF */
/* expect r_mul: unsigned char = (0xCD * 2) & 0xFF */
/* expect r_and: unsigned char = 0xC0 */
/* expect r_compl: unsigned char = 0x32 */
/* expect r_neg: unsigned char = 0x33 */
/* expect r_shl: unsigned char = 0x10 */
/* expect r_mix: unsigned char = 0xAD */
/* expect r_cadd: unsigned char = 0xAC */
/* expect r_cdiv: unsigned char = (0x40 + 0xABCD / 0x0302) & 0xFF */
