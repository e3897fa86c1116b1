/* Static model: loops on conditions of every kind of value (char, unsigned char, int,
   unsigned, a pointer, a bit), each part of for left out in turn, nested breaks and
   continues decided by if, a for (;;) inside a while whose break must not leave the while,
   goto out of nested loops and back into a loop's head. */
unsigned char uc, i, j, n_for, n_while, n_do, n_nest, n_skip, n_goto, n_ptr, n_bit;
signed char c;
int w, n_int;
unsigned u;
char text[6] = "abcde";
char *p;
bit b;
unsigned char seen[12];
unsigned char pos;
/* expect n_for: unsigned char = 10 */
/* expect n_while: unsigned char = 128 */
/* expect n_do: unsigned char = 1 */
/* expect c: signed char = -128 */
/* expect n_int: int = 11 */
/* expect w: int = -32767 - 1 */
/* expect u: unsigned = 0 */
/* expect n_nest: unsigned char = 5 * 3 */
/* expect n_skip: unsigned char = 5 */
/* expect n_goto: unsigned char = 7 */
/* expect n_ptr: unsigned char = 5 */
/* expect n_bit: unsigned char = 3 */
/* expect seen: unsigned char[12] = { 1, 10, 2, 10, 3, 10, 4, 10, 20, 0, 0, 0 } */
/* crun settings: a12+sm, a12+sm+nc, a12+sm0, a12+sm16, a12+sm+ql2, a12+sm+nq, a12+sm+asm, d16+sm, b48+sm, smoptions, a12, d16 */
void main(void)
{
    for (uc = 0; uc < 10; uc++)
        n_for++;
    uc = 0;
    while (uc != 128) {
        uc++;
        n_while++;
    }
    do
        n_do++;
    while (n_do > 100);
    /* down to the bottom of a signed char without passing it */
    for (c = 0; c > -128;)
        c--;
    /* no initialisation, no step; an int over 10 */
    w = 0;
    for (; w <= 10;) {
        w++;
        n_int++;
    }
    for (w = 0; w >= 0; w -= 1000)
        ;
    for (w = -32767; w != -32767 - 1;)
        w--;
    for (u = 65530u; u != 0; u++)
        ;
    /* nested loops: continue and break of the inner loop only */
    for (i = 0; i < 5; i++) {
        for (j = 0;; j++) {
            if (j == 1)
                continue;
            if (j > 3)
                break;
            n_nest++;
        }
    }
    /* for (;;) inside while: its break leaves the for only */
    i = 0;
    while (i < 5) {
        i++;
        for (;;) {
            if (i == 3)
                break;
            break;
        }
        n_skip++;
    }
    /* goto back into a loop head and out of two loops */
    i = 0;
again:
    while (1) {
        for (;;) {
            n_goto++;
            if (++i < 4)
                goto again;
            if (i > 6)
                goto out;
            break;
        }
    }
out:
    for (p = text; *p; p++)
        n_ptr++;
    b = 1;
    while (b) {
        if (++n_bit == 3)
            b = 0;
    }
    /* an order of events: one loop's continue against a nested loop's break */
    pos = 0;
    for (i = 1; i <= 5; i++) {
        if (i == 5) {
            seen[pos++] = 20;
            break;
        }
        seen[pos++] = i;
        j = 0;
        do {
            if (j)
                continue;
            seen[pos++] = 10;
        } while (j++ < 2);
    }
}
