/* Unsigned divisions by a small constant or an unsigned char while another value waits in
   BC (a ?: result on the left of &): the dividend is the one divided. An unsigned char
   divisor left to the library routine is widened to a word first. */
/* crun settings: default, a12+nc, d16+nc */
signed char gsc = -1;
unsigned char guc = 255, gdiv = 7;
unsigned gu = 30124u;
unsigned gu0 = 34131u, gu1 = 65535u;
long gl1 = 300376229L;
unsigned char guc1 = 238;
int gi0 = 15518;
int r_and, r_mod, r_var, r_sum;
unsigned r_lib;

void calc(unsigned char puc, int pi)
{
    signed char vsc = gsc;
    unsigned char vuc = guc;
    unsigned vu = gu;
    r_and = (255 - (puc | puc)) / ((vuc ? vsc : pi) & (vu / (unsigned char)255));
    r_mod = ((vuc ? vsc : pi) & (vu % 1000u)) + 1;
    r_var = ((vuc ? vsc : pi) & (vu / gdiv));
    r_sum = (vu / 100u) + ((vuc ? pi : vsc) | (vu / 255u));
}

void main(void)
{
    calc(1, 2);
    r_lib = ((gu1 << 1) % (gu0 >> 14)) - ((gl1 % guc1) / (gi0 && 171L));
}

/* expect r_and: int = 2 */
/* expect r_mod: int = 125 */
/* expect r_var: int = 4303 */
/* expect r_sum: int = 419 */
/* expect r_lib: unsigned = 0 - 300376229 % 238 */
