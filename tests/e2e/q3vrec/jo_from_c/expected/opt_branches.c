/* Branch shapes the jump optimiser rewrites: if/else chains whose arms all jump to one
   end, a branch over a branch, loops with break and continue at both ends, a dense and a
   sparse switch with fall-through and an empty default, goto chains (a label that only
   jumps on), code after a return or a goto, and conditions of && and || that meet. */
int g_n = 9, g_zero = 0;
int r_chain[6], r_loop, r_brk, r_cont, r_dense, r_sparse, r_goto, r_dead, r_logic, r_while;
int r_do, r_nest, r_ret[4];

static int grade(int v)
{
    if (v < 0)
        return -1;
    else if (v < 10)
        return 1;
    else if (v < 100)
        return 2;
    else if (v == 100)
        return 3;
    else
        return 4;
}

static int dense(int v)
{
    int r = 0;
    switch (v) {
    case 0: r = 10; break;
    case 1: r = 11;
    case 2: r += 12; break;
    case 3: break;
    case 4: r = 14; break;
    case 5: r = 15; break;
    case 6: r = 16; break;
    default: ;
    }
    return r;
}

static int sparse(unsigned v)
{
    switch (v) {
    case 1: return 1;
    case 300: return 2;
    case 0x8000: return 3;
    case 0xFFFF: return 4;
    }
    return 0;
}

static int jumps(int v)
{
    int r = 0;
    if (v > 5) goto big;
    goto small;
big:
    goto big2;
big2:
    r = 100;
    goto done;
small:
    r = 1;
    goto done;
    r = 55;
done:
    return r + v;
}

static int after_return(int v)
{
    if (v)
        return v * 2;
    else
        return -v;
    v = 99;
    return v;
}

static int logic(int a, int b, int c)
{
    int r = 0;
    if (a && b || c)
        r += 1;
    if ((a || b) && !c)
        r += 2;
    if (!(a && b) && !(b || c))
        r += 4;
    if (a > b ? c : a)
        r += 8;
    return r;
}

void main(void)
{
    int i, j, k;
    r_chain[0] = grade(-5);
    r_chain[1] = grade(7);
    r_chain[2] = grade(70);
    r_chain[3] = grade(100);
    r_chain[4] = grade(1000);
    r_chain[5] = grade(g_zero);
    for (i = 0; i < 10; i++) {
        if (i == 2) continue;
        if (i == 7) break;
        r_loop += i;
    }
    for (i = 0;; i++) {
        if (i * i > 50) break;
        r_brk = i;
    }
    i = 0;
    while (i < 20) {
        i++;
        if (i & 1) continue;
        r_cont += i;
    }
    for (i = -1; i < 9; i++)
        r_dense += dense(i) * (i + 2);
    r_sparse = sparse(1) + sparse(300) * 10 + sparse(0x8000) * 100 + sparse(0xFFFF) * 1000 +
               sparse(2) * 10000;
    r_goto = jumps(3) + jumps(g_n) * 100;
    r_dead = after_return(4) + after_return(-3) * 100 + after_return(g_zero);
    r_logic = logic(1, 1, 0) + logic(0, 0, 0) * 16 + logic(1, 0, 1) * 256 + logic(0, 1, 0) * 4096;
    k = g_n;
    while (1) {
        if (--k == 3) break;
        r_while++;
    }
    j = 0;
    do {
        j += 3;
        if (j == 9) continue;
        r_do += j;
    } while (j < 15);
    for (i = 0; i < 4; i++) {
        for (j = 0; j < 4; j++) {
            if (j > i) break;
            if (j == 1) continue;
            r_nest += 10 * i + j;
        }
        r_ret[i] = grade(i * 40 - 10);
    }
}
/* expect r_chain: int[6] = -1, 1, 2, 3, 4, 1 */
/* expect r_loop: int = 0 + 1 + 3 + 4 + 5 + 6 */
/* expect r_brk: int = 7 */
/* expect r_cont: int = 2 + 4 + 6 + 8 + 10 + 12 + 14 + 16 + 18 + 20 */
/* dense(-1 .. 8): 0, 10, 23, 12, 0, 14, 15, 16, 0, 0 */
/* expect r_dense: int = 10 * 2 + 23 * 3 + 12 * 4 + 14 * 6 + 15 * 7 + 16 * 8 */
/* expect r_sparse: int = 4321 */
/* expect r_goto: int = 4 + 109 * 100 */
/* expect r_dead: int = 8 - 6 * 100 + 0 */
/* logic(1,1,0) = 1 + 2 + 8 = 11; logic(0,0,0) = 4; logic(1,0,1) = 1 + 0 + 0 + 8; logic(0,1,0) = 2 */
/* expect r_logic: int = 11 + 4 * 16 + 9 * 256 + 2 * 4096 */
/* expect r_while: int = 5 */
/* expect r_do: int = 3 + 6 + 12 + 15 */
/* i=0: j0 -> 0; i=1: j0 10, j1 skip; i=2: 20, 22; i=3: 30, 32, 33 */
/* expect r_nest: int = 0 + 10 + 20 + 22 + 30 + 32 + 33 */
/* expect r_ret: int[4] = -1, 2, 2, 4 */
/* crun settings: default, a12+pn, a12+pv, a12+pc, a12+qr, a12+ql1, a12+ql4, a12+qc, smdefault */
