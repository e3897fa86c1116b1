/* A long read through a pointer in DE straight into AX:BC (a bitwise operation or a sum with
   a constant that changes one word) while the left operand of an outer operator waits in
   BC: the load must save that word first, not overwrite it. */
/* crun settings: default, a12+nc, a12+nc+nq, a12+asm+nc, d16+nc */
int gai[2] = {0, 5};
unsigned long gul0 = 32768UL;
unsigned char guc1 = 155;
struct rec { char fc; unsigned char fuc; int fi; unsigned fu; long fl; unsigned long ful; };
struct rec gs = {-20, 255, -10370, 0u, -1730942766L, 65535UL}, *ps = &gs;
int r_or;
long r_and, r_add;
unsigned long r_sub;

void main(void)
{
    r_or = ((gai[0] < (gul0 | gs.fu)) + (ps->ful | ((--guc1), 104)));
    r_and = ((gai[1] <= (gul0 | gs.fu)) - (ps->fl & ((--guc1), 0xFFFF00F0L)));
    r_add = ((gai[0] != (gul0 & gs.fl)) * (ps->fl + ((--guc1), 1000)));
    r_sub = ((gai[1] > (gul0 ^ gs.fu)) ^ (ps->ful - ((++guc1), 7UL)));
}
/* expect r_or: int = 0 */
/* expect r_and: long = 0x100000001 - ((0x100000000 - 1730942766) & 0xFFFF00F0) */
/* expect r_add: long = 1 * (-1730942766 + 1000) */
/* expect r_sub: unsigned long = 0 ^ (65535 - 7) */
/* expect guc1: unsigned char = 153 */
