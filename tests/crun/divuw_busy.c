/* Unsigned divisions by a small constant or an unsigned char while another value waits in
   BC (a ?: result on the left of &): the dividend is the one divided. */
signed char gsc = -1;
unsigned char guc = 255, gdiv = 7;
unsigned gu = 30124u;
int r_and, r_mod, r_var, r_sum;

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
}

/* expect r_and: int = 2 */
/* expect r_mod: int = 125 */
/* expect r_var: int = 4303 */
/* expect r_sum: int = 419 */
