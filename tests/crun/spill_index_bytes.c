/* Indexed bytes of four arrays in one expression, the index in a byte register: the product's
   operands wait in pairs split into bytes, and no pair is pushed whole for one of its bytes
   while the other is the operand being read. */
/* crun options: -qjlvw */
/* crun settings: default, a12+nc, d16+nc+nq, b48+mf, b48+mfsm */
unsigned char po[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
unsigned char pt[16] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};
unsigned char tab[16] = {2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 20, 0, 4, 5};
unsigned char out[16] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 9, 8, 7, 200, 5, 4, 3};
unsigned char r;

void f(unsigned char j, unsigned char k) {
    r = (((po[j] | po[j]) ^ pt[j]) * ((po[13] < tab[j]) * (out[j] / (pt[k] | 1))));
}

void main(void) {
    f(12, 5);
}

/* expect r: unsigned char = ((13 | 13) ^ 9) * (1 * (200 / (9 | 1))) */
