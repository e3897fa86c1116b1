/* Static model: words of variables placed at odd absolute addresses, in the short direct
   area and outside it, written and read byte by byte. */
__directmap int lo1 = 0xF103;
__directmap int sd1 = 0xFE61;
__directmap int sd3 = 0xFE65;
int r_lo, r_sd, r_c, k = 0x1357;
void main(void)
{
    lo1 = 0x2468;
    sd1 = k;
    sd1 += 0x0101;
    sd3 = 0x55AA;
    r_c = sd3;
    r_lo = lo1;
    r_sd = sd1;
}
/* expect r_c: int = 0x55AA */
/* expect r_lo: int = 0x2468 */
/* expect r_sd: int = 0x1357 + 0x0101 */
/* crun settings: a12+sm, a12+sm+cn, a12+sm+nq, a12+sm+asm, smoptions, a12, d16 */
