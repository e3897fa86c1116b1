/* Bits from ?: under the other operators (* / % << >>, unary minus, !, casts, compound
   assignments), as indexes, in && and ||, after a comma, beside calls, in chains where each
   left operand is held while the next ?: is loaded; bits of a short-direct byte by number
   and boolean variables as arms. Every value is what C gives. */
int r[31];
bit b0, b1, t, f;
signed char c5 = 5, c4 = 4;
unsigned char uc200 = 200;
int i300 = 300, i1 = 1;
int acc = 10;
int tab[4] = {100, 101, 102, 103};
sreg unsigned char sbb = 0x04;
boolean bo;
unsigned char one = 1;

int twice(int x)
{
    return x + x;
}

/* expect r: int[31] = {1, 5, 300, 300, 1, 8, 2, 150, -1, -1, 1, 2, -1, 201, 11, 10, 11, 202, 102, 1, 0, 2, 3, 3, 4, 2, 4, 2, 1, 2, 0} */
/* crun settings: default, a12+nc, d16+nc, a12+nc+nq, a12+asm+nc, smdefault, smoptions, a12+sm+nc, a12+sm+nq+nc */
void main(void)
{
    b1 = one;
    t = one;
    f = one;
    bo = one;
    r[0] = (f ? f : t) * t;
    r[1] = c5 * (b1 ? b1 : b0);
    r[2] = i300 * (f ? f : t);
    r[3] = i300 / (f ? f : t);
    r[4] = c5 % (b0 ? f : c4);
    r[5] = (f ? f : t) << 3;
    r[6] = t << (f ? f : t);
    r[7] = i300 >> (b1 ? b1 : b0);
    r[8] = -(int)(f ? f : t);
    r[9] = ~(int)(b1 ? b0 : b1);
    r[10] = !(f ? f : t) + t;
    r[11] = (signed char)(f ? f : t) + t;
    r[12] = (int)(b1 ? b0 : t) - t;
    r[13] = (unsigned char)(f ? f : t) + uc200;
    r[14] = (acc += (f ? f : t));
    r[15] = (acc -= (b1 ? b1 : b0));
    r[16] = (acc |= (b0 ? b0 : t));
    r[17] = tab[(int)(f ? f : b0)] + tab[(unsigned char)(b1 ? b1 : b0)];
    r[18] = tab[(f ? f : t) + t];
    r[19] = (f ? f : t) && (b1 ? t : b0);
    r[20] = (b1 ? b0 : t) || (b0 ? t : b0);
    r[21] = (b0, (f ? f : t)) + t;
    r[22] = twice(i1) + (f ? f : t);
    r[23] = (f ? f : t) + twice(i1);
    r[24] = (f ? f : t) + (t ? t : f) + (b1 ? b1 : b0) + (b0 ? b0 : b1);
    r[25] = ((f ? f : t) ^ (b1 ? b0 : t)) + ((b1 ? t : f) & (b0 ? f : t));
    r[26] = (b1 ? (f ? f : t) + t : t) + (b0 ? t : (f ? f : t) + t);
    r[27] = (b1 ? sbb.2 : sbb.3) + t;
    r[28] = t + (b0 ? sbb.2 : sbb.3);
    r[29] = (sbb.2 ? bo : b0) + bo;
    r[30] = (b1 ? bo : b0) - (b0 ? b0 : bo);
}
