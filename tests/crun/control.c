/* Control flow: nested loops with break and continue, a switch with fall-through and a
   default in the middle, early returns from inside loops, recursion with several calls,
   goto out of nested loops, do-while with a computed condition. */
int r_nest, r_brk, r_fall, r_find, r_miss, r_ack, r_gcd, r_hanoi, r_goto, r_do, r_prime;
int r_sw[8];

static int classify(int v)
{
    int r = 0;
    switch (v) {
    case 0:
        r += 1;
    case 1:
        r += 10;
        break;
    default:
        r = -1;
    case 5:
        r += 100;
    case 6:
        r += 1000;
        break;
    case 7:
        return 7;
    }
    return r;
}

static const int keys[] = { 4, 8, 15, 16, 23, 42 };

static int find(int key)
{
    int i;
    for (i = 0; i < 6; i++) {
        if (keys[i] == key)
            return i;
        if (keys[i] > key)
            return -1 - i;
    }
    return -100;
}

static int ack(int m, int n)
{
    if (m == 0)
        return n + 1;
    if (n == 0)
        return ack(m - 1, 1);
    return ack(m - 1, ack(m, n - 1));
}

static unsigned gcd(unsigned a, unsigned b)
{
    return b == 0 ? a : gcd(b, a % b);
}

static int moves;
static void hanoi(int n, char from, char to, char via)
{
    if (n == 0)
        return;
    hanoi(n - 1, from, via, to);
    moves++;
    hanoi(n - 1, via, to, from);
}

static int isprime(int n)
{
    int d;
    if (n < 2)
        return 0;
    for (d = 2; d * d <= n; d++)
        if (n % d == 0)
            return 0;
    return 1;
}

void main(void)
{
    int i, j, k;

    k = 0;
    for (i = 0; i < 10; i++) {
        if (i == 3)
            continue;
        for (j = 0; j < 10; j++) {
            if (j > i)
                break;
            if ((i + j) & 1)
                continue;
            k++;
        }
    }
    r_nest = k;

    k = 0;
    i = 0;
    while (1) {
        i++;
        if (i % 3 == 0)
            continue;
        k += i;
        if (k > 50)
            break;
    }
    r_brk = i;

    for (i = 0; i < 8; i++)
        r_sw[i] = classify(i);
    r_fall = classify(-5);

    r_find = find(23) * 10 + find(4);
    r_miss = find(10) * 10 + find(99);
    r_ack = ack(2, 3);
    r_gcd = gcd(1071, 462);
    hanoi(6, 'a', 'c', 'b');
    r_hanoi = moves;

    k = 0;
    for (i = 0; i < 10; i++)
        for (j = 0; j < 10; j++) {
            if (i * j == 42)
                goto found;
            k++;
        }
found:
    r_goto = k * 100 + i * 10 + j;

    i = 1;
    k = 0;
    do {
        i *= 3;
        k++;
    } while (i < 1000);
    r_do = k * 1000 + i;

    k = 0;
    for (i = 0; i < 100; i++)
        k += isprime(i);
    r_prime = k;
}
/* expect r_nest: int = 28 */
/* expect r_brk: int = 13 */
/* expect r_sw: int[8] = { 11, 10, 1099, 1099, 1099, 1100, 1000, 7 } */
/* expect r_fall: int = 1099 */
/* expect r_find: int = 40 */
/* expect r_miss: int = -130 */
/* expect r_ack: int = 9 */
/* expect r_gcd: int = 21 */
/* expect r_hanoi: int = 63 */
/* expect r_goto: int = 67 * 100 + 67 */
/* expect r_do: int = 7 * 1000 + 2187 */
/* expect r_prime: int = 25 */
