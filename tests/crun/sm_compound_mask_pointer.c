/* A word behind a pointer masked with an unsigned char (&=, |=, ^=): the type rules read only
   the word's low byte, so the pointer still stands on the first byte when the result is
   stored (it was stored downwards, one byte low). Through -> and an element, the mask
   through another pointer and an index. Runs in both models. */
/* crun settings: smoptions+nc, smoptions, a12+nc, a12, d16+nc */
int gai[4] = {-1, 0x1234, 0x6655, 1};
int *pi = gai + 1;
unsigned char gauc[2] = {0x8D, 0x0F};
unsigned char *puc = gauc;
struct rec { char c; unsigned fu; int fi; } gs = {3, 0x7C10, -2}, *ps = &gs;
unsigned char gk0 = 1;
int r[3];

void main(void)
{
    pi[1] &= (*puc);
    ps->fu &= gauc[gk0];
    r[0] = (ps->fi |= *puc);
    r[1] = (pi[0] ^= gauc[gk0]);
    r[2] = (gai[gk0 + 2] &= gauc[0]);
}
/* expect gai: int[4] = {-1, 0x123B, 0x0005, 1} */
/* expect gs: {char, char, unsigned, int} = 3, 0, 0, -1 */
/* expect r: int[3] = {-1, 0x123B, 1} */
