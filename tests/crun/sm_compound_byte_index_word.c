/* A byte element with a computed index combined by |= ^= += with an int value (chars
   promoted): the value's low byte is all the byte takes, so the high byte's register is free
   for the index (the word was pushed to give B to the index and read from C anyway, and the
   next statement stopped with "reg_release: no register to restore into"). Runs in both
   models. */
/* crun settings: smoptions+nc, a12+sm+nc+qe, a12+sm+qe, a12+nc, b48+mf, b48+mfsm */
unsigned char out[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
unsigned char po[16] = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33};
unsigned char pt[16] = {0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8};
unsigned char tab[16] = {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55};

void f(unsigned char j, unsigned char k)
{
    out[((pt[k + 7] && po[5]) & 15)] |= ((tab[k] ? out[j] : out[j]) ^ (po[j] ^ tab[k]));
    tab[j] = out[j + 4];
    out[pt[j + 1]] ^= ((tab[k] ? out[j] : po[k]) + (po[j] ^ tab[k]));
    tab[k] = out[j];
    out[pt[k + 3]] += ((k ? out[j] : out[k]) - (po[j] | tab[j]));
    tab[j + 1] = out[k + 1];
}

void main(void)
{
    f(2, 0);
}
/* f(2, 0): out[1] |= 3 ^ (7 ^ 40) = 44 -> 46; tab[2] = out[6] = 7;
   out[pt[3] = 2] ^= 3 + (7 ^ 40) = 50 -> 3 ^ 50 = 49; tab[0] = out[2] = 49;
   out[pt[3] = 2] += out[0] - (7 | tab[2] = 7) = -6 -> 43; tab[3] = out[1] = 46 */
/* expect out: unsigned char[16] = {1, 46, 43, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16} */
/* expect tab: unsigned char[16] = {49, 41, 7, 46, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55} */
