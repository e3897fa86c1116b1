/* Bits from ?: beside long, unsigned long and float operands and as arms of a ?: with a
   long or float arm (the normal model's 32-bit forms): each value as C gives it. */
long r[13];
float q[7];
bit b0, b1, t, f;
long l70000 = 70000, lm5 = -5, l1 = 1;
unsigned long ul9 = 9;
float fl15 = 1.5;
unsigned char one = 1;
/* expect r: long[13] = {70001, 69999, -70000, 1, 1, 0, 2, 70001, 70000, 70000, 1, 2, -9} */
/* expect q: float[7] = {2.5, 0.5, 2, 2.5, 1.5, 1, 2} */
/* crun settings: default, a12+nc, d16+nc, a12+nc+nq, a12+asm+nc, b48+nc */
void main(void)
{
    b1 = one;
    t = one;
    f = one;
    r[0] = (f ? f : t) + l70000;
    r[1] = l70000 - (b1 ? b1 : b0);
    r[2] = (b1 ? b0 : t) - l70000;
    r[3] = lm5 < (b1 ? b0 : b1);
    r[4] = (f ? f : t) == l1;
    r[5] = l70000 & (f ? f : t);
    r[6] = (b1 ? b1 : l70000) + t;
    r[7] = (b0 ? b1 : l70000) + t;
    r[8] = (f ? f : t) * l70000;
    r[9] = l70000 / (f ? f : t);
    r[10] = ul9 % ((b1 ? b1 : b0) + t);
    r[11] = (long)(f ? f : t) + l1;
    r[12] = (unsigned long)(b1 ? b0 : b1) - ul9;
    q[0] = (f ? f : t) + fl15;
    q[1] = fl15 - (b1 ? b1 : b0);
    q[2] = (b1 ? b1 : fl15) + t;
    q[3] = (b0 ? b1 : fl15) + t;
    q[4] = (f ? f : t) * fl15;
    q[5] = (b1 ? b0 : t) < fl15;
    q[6] = (float)(f ? f : t) + t;
}
