/* A compound assignment to an element reached through an index, whose right side reads
   through another pointer: the element's address, read through DE (which the read leaves on
   the element's last byte), moves to another pair while the right side takes DE, and the
   result is stored back from the element's first byte. Words and longs, products, quotients
   and remainders, in a function with a frame. */
/* crun settings: default, a12+nc, d16+nq */
unsigned gau[4] = {1u, 65535u, 64089u, 10173u};
unsigned *pu = gau + 2;
int gai[4] = {-3, 7, -1000, 30000};
int *pi = gai + 1;
long gal[3] = {5L, -70000L, 123456L};
long *pl = gal + 2;
unsigned char gk0 = 3, gk1 = 1;
unsigned r_u[3];
int r_i[2];
long r_l;

unsigned calc(char p0, unsigned p1, int p2)
{
    r_u[0] = (gau[gk0] *= (*(pu - 2)));
    r_u[1] = (gau[gk1] /= (*(pu + 1)));
    r_u[2] = (gau[2] %= pu[-1]);
    r_i[0] = (gai[gk0] /= (*(pi + 1)));
    r_i[1] = (gai[gk1] *= *(pi - 1));
    r_l = (gal[gk1] *= (*(pl - 2)));
    return p1 + p0 + p2;
}

void main(void)
{
    r_u[0] = calc(1, 2, 3);
}
/* expect r_u: unsigned[3] = {6, 6, 3} */
/* expect r_i: int[2] = {-30, -21} */
/* expect r_l: long = -350000 */
/* expect gau: unsigned[4] = {1, 6, 3, 10173} */
/* expect gai: int[4] = {-3, -21, -1000, -30} */
/* expect gal: long[3] = {5, -350000, 123456} */
/* expect pu: unsigned * = &gau + 4 */
