/* Loops with counters: nested for loops with break and continue, while and do counting down,
   a sparse switch inside a loop with a default, goto out of two loops, ?: of every type. */
/* crun settings: default, smdefault */
int total, pairs, evens, odds, sparse_sum, out_i, out_j, down, dw;
unsigned u_max;
char c_sel;
unsigned char uc_sel;
int *p_sel;
int k1 = 10, k2 = 20;
unsigned char uc_a = 250, uc_b = 5;

void main(void)
{
    int i, j;
    for (i = 0; i < 5; i++) {
        if (i == 3) continue;
        for (j = 0; j < 5; j++) {
            if (j > i) break;
            pairs++;
        }
        total += i;
    }
    for (i = 0; i < 10; i++) {
        switch (i) {
        case 1: case 3: case 5: case 7: case 9: odds++; break;
        case 100: evens = 1000; break;
        default: evens++;
        }
    }
    for (i = 0, j = 0; i < 8; i++, j += 10) {
        switch (j) {
        case 0: sparse_sum += 1; break;
        case 20: sparse_sum += 2;
        case 30: sparse_sum += 3; break;
        case 70: sparse_sum += 7; break;
        }
    }
    for (i = 0; i < 4; i++)
        for (j = 0; j < 4; j++)
            if (i == 2 && j == 3) goto found;
found:
    out_i = i;
    out_j = j;
    down = 5;
    while (down > 0) down--;
    dw = 3;
    do dw--; while (dw != 0);
    u_max = 0;
    while (u_max < 0xEFFFu) u_max += 0x1000;
    c_sel = pairs ? -5 : 5;
    uc_sel = pairs ? uc_a : uc_b;
    p_sel = odds == 5 ? &k2 : &k1;
}

/* expect total: int = 7 */
/* expect pairs: int = 11 */
/* expect odds: int = 5 */
/* expect evens: int = 5 */
/* expect sparse_sum: int = 16 */
/* expect out_i: int = 2 */
/* expect out_j: int = 3 */
/* expect down: int = 0 */
/* expect dw: int = 0 */
/* expect u_max: unsigned = 0xF000 */
/* expect c_sel: char = -5 */
/* expect uc_sel: unsigned char = 250 */
/* expect p_sel: int * = &k2 */
