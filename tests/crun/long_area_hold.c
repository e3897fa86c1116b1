/* A long operand claiming the first run-time argument area while an unsigned char sits in
   its third byte spills the byte; the byte beside it, held free for the claim meanwhile,
   no longer comes back busy with the spill. Brought back busy for no value, it was moved
   over the multiplication's right operand when the byte was widened to a long there:
   (unsigned char)(-129L) * (0 % -28668L) gave 127 * 255. */
/* crun settings: default, a12+nc, a12+ncnj, d16+nc, b48+nc, a12+asm+nc, d16+nc+nq */
signed char gsc1 = -1;
int gi0 = -28668, gi1 = -23807, gi5 = 5;
long gl0 = -1L, gl1 = 128L, gl7 = 7L;
int r1;
long r2, r3;
/* expect r1: int = 0 */
/* expect r2: long = 127 * 5 */
/* expect r3: long = 127 * (7 % 5) */
void main(void)
{
    r1 = (((unsigned char)(gl0 - gl1)) * ((gsc1 / gi1) % (gsc1 ? gi0 : gl0)));
    r2 = (((unsigned char)(gl0 - gl1)) * ((gi5 / gsc1) % (gsc1 ? gi0 : gl0))) * -1;
    r3 = (((unsigned char)(gl0 - gl1)) * ((gl7 / -gsc1) % (gsc1 ? gi5 : gl0)));
}
