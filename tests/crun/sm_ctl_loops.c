/* Static model: loops, break and continue at several depths, goto forwards and backwards.
   A for (;;) whose break leaves it must not take the break of the loop around it; continue
   inside a switch belongs to the loop; do ... while (0) runs once, its continue leaves it.
   Loop ends are decided by jump tables (ten cases on the counter). */
unsigned char n, m, a, b, c, d, e, f, g, h, w1, w2, f1, f2;
unsigned char order[8];
unsigned char pos;
int sum;
/* expect n: unsigned char = 10 */
/* expect m: unsigned char = 10 */
/* expect a: unsigned char = 3 */
/* expect b: unsigned char = 3 */
/* expect c: unsigned char = 1 */
/* expect d: unsigned char = 1 */
/* expect e: unsigned char = 2 */
/* expect f: unsigned char = 9 */
/* expect g: unsigned char = 11 */
/* expect h: unsigned char = 4 */
/* expect w1: unsigned char = 12 */
/* expect w2: unsigned char = 3 */
/* expect f1: unsigned char = 3 */
/* expect f2: unsigned char = 6 */
/* expect order: unsigned char[8] = { 1, 2, 3, 4, 5, 6, 0, 0 } */
/* expect sum: int = 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 */
/* crun settings: a12+sm, a12+sm0, a12+sm16, a12+sm+ql2, a12+sm+nq, a12+sm+asm, d16+sm, smoptions, a12, d16 */

#define TEN(v) case v: case v + 1: case v + 2: case v + 3: case v + 4: case v + 5: \
    case v + 6: case v + 7: case v + 8: case v + 9

void main(void)
{
    /* goto backwards, counted by a table */
again:
    n++;
    switch (n) {
    TEN(0):
        goto again;
    }
    /* for (;;) with continue from inside a switch, break after it */
    for (;;) {
        m++;
        switch (m) {
        TEN(0):
            continue;
        }
        break;
    }
    /* for (;;) inside while (1): the inner break, then the outer one */
    while (1) {
        a++;
        for (;;) {
            b++;
            break;
        }
        switch (a) {
        case 1: case 2: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11:
            continue;
        }
        break;
    }
    /* do ... while (0): once; its continue leaves it */
    do {
        c++;
    } while (0);
    do {
        d++;
        continue;
    } while (0);
    /* three nested for (;;): each break leaves one level */
    for (;;) {
        for (;;) {
            for (;;) {
                e++;
                break;
            }
            e++;
            break;
        }
        break;
    }
    /* for with initialisation and step, no condition; the step runs after continue */
    for (f = 0;; f++) {
        switch (f) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 10:
            sum += f;
            continue;
        }
        break;
    }
    /* goto forwards out of two loops */
    for (;;) {
        while (1) {
            g++;
            switch (g) {
            TEN(0):
                goto skip;
            TEN(10):
                goto out;
            }
        skip:
            g++;
        }
    }
out:
    /* labels in sequence, reached by falling into them and by goto */
    h = 1;
    goto second;
first:
    h += 2;
    goto third;
second:
    h += 1;
    goto first;
third:
    /* while (1) with the switch's own break, then the loop's break through goto */
    while (1) {
        w1 += 3;
        switch (w1) {
        TEN(10):
            goto w_done;
        default:
            w2++;
            break;
        }
    }
w_done:
    /* continue of the inner loop does not reach the outer one */
    for (;;) {
        f1++;
        for (;;) {
            f2++;
            switch (f2) {
            case 2: case 4: case 6: case 8: case 10: case 12: case 14: case 16: case 18: case 20:
                goto inner_out;
            }
            continue;
        }
    inner_out:
        switch (f1) {
        TEN(3):
            goto f_done;
        }
    }
f_done:
    /* a loop of stores in order, its exit by table */
    for (pos = 0;; pos++) {
        switch (pos) {
        case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15:
            goto end;
        }
        order[pos] = pos + 1;
    }
end:
    ;
}
