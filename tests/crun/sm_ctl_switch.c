/* Static model: switches whose cases are compared in turn (too few or too spread for a
   table) on char, unsigned char, int, unsigned and enumeration values, with and without a
   default, with fall-through, nested, on a constant and on a bit; dense switches of every
   type beside them, so that -QC off (chars widened to int) and -QL2 (tableh from five
   cases) change the form of the same source. Each loop feeds one switch its inputs. */
enum E { NEG = -300, ZERO = 0, POS = 300 };
unsigned char k;
bit flag;
unsigned char in_uc[7] = { 0, 1, 4, 6, 7, 255, 200 };
int out_uc[7];
signed char in_c[7] = { -128, 127, -1, 0, 1, 2, 100 };
int out_c[7];
int in_i[6] = { -32767 - 1, 32767, -1, 0, 1000, 999 };
int out_i[6];
unsigned in_u[6] = { 0, 65535u, 32768u, 32767, 1, 2 };
int out_u[6];
enum E in_e[5] = { NEG, ZERO, POS, NEG + 1, POS - 1 };
int out_e[5] = { 9, 9, 9, 9, 9 };
unsigned char in_t[7] = { 1, 3, 5, 6, 0, 7, 200 };
int out_t[7];
signed char in_n[6] = { 0, 1, 2, 3, 4, -1 };
int out_n[6];
int out_k, out_b0, out_b1;
unsigned char steps;
/* expect out_uc: int[7] = { 10, 11, 14, 16, -1, 25, -1 } */
/* expect out_c: int[7] = { -128, 127, 3, 2, 1, 0, 0 } */
/* expect out_i: int[6] = { 1, 2, 3, 3, 5, 0 } */
/* expect out_u: int[6] = { 1, 2, 3, 0, 6, 0 } */
/* expect out_e: int[5] = { -3, 0, 3, 9, 9 } */
/* expect out_t: int[7] = { 1, 3, 5, 6, -1, -1, -1 } */
/* expect out_n: int[6] = { 100, 111, 120, 200, 0, 0 } */
/* expect out_k: int = 3 */
/* expect out_b0: int = 20 */
/* expect out_b1: int = 10 */
/* expect steps: unsigned char = 7 + 7 + 6 + 6 + 5 + 7 + 6 */
/* crun settings: a12+sm, a12+sm+nc, a12+sm+ql2, a12+sm+nc+ql2, a12+sm0, a12+sm16, a12+sm+nq, a12+sm+asm, d16+sm, b48+sm+nc, smoptions, a12, d16 */

#define UNTIL(n, done)                                                                      \
    if (k == n)                                                                            \
        goto done;                                                                         \
    steps++

void main(void)
{
    for (k = 0;; k++) {
        UNTIL(7, uc_done);
        switch (in_uc[k]) {
        case 0: out_uc[k] = 10; break;
        case 1: out_uc[k] = 11; break;
        case 4: out_uc[k] = 14; break;
        case 6: out_uc[k] = 16; break;
        case 255: out_uc[k] = 25; break;
        default: out_uc[k] = -1;
        }
    }
uc_done:
    for (k = 0;; k++) {
        UNTIL(7, c_done);
        out_c[k] = 0;
        switch (in_c[k]) {
        case -128: out_c[k] = -128; break;
        case 127: out_c[k] = 127; break;
        case -1: out_c[k]++;
        case 0: out_c[k]++;
        case 1: out_c[k]++;
        }
    }
c_done:
    for (k = 0;; k++) {
        UNTIL(6, i_done);
        switch (in_i[k]) {
        case -32767 - 1: out_i[k] = 1; break;
        case 32767: out_i[k] = 2; break;
        case -1:
        case 0: out_i[k] = 3; break;
        case 1000: out_i[k] = 5; break;
        default: out_i[k] = 0; break;
        }
    }
i_done:
    for (k = 0;; k++) {
        UNTIL(6, u_done);
        switch (in_u[k]) {
        case 0: out_u[k] = 1; break;
        case 65535u: out_u[k] = 2; break;
        case 32768u: out_u[k] = 3; break;
        case 1: out_u[k] = 6; break;
        default: out_u[k] = 0; break;
        }
    }
u_done:
    for (k = 0;; k++) {
        UNTIL(5, e_done);
        switch (in_e[k]) {
        case NEG: out_e[k] = -3; break;
        case ZERO: out_e[k] = 0; break;
        case POS: out_e[k] = 3; break;
        }
    }
e_done:
    /* Six cases of an unsigned char: a chain, or tableh with -QL2. */
    for (k = 0;; k++) {
        UNTIL(7, t_done);
        switch (in_t[k]) {
        case 1: out_t[k] = 1; break;
        case 2: out_t[k] = 2; break;
        case 3: out_t[k] = 3; break;
        case 4: out_t[k] = 4; break;
        case 5: out_t[k] = 5; break;
        case 6: out_t[k] = 6; break;
        default: out_t[k] = -1; break;
        }
    }
t_done:
    /* Nested switches: the inner break leaves the inner one only. */
    for (k = 0;; k++) {
        UNTIL(6, n_done);
        out_n[k] = 0;
        switch (in_n[k]) {
        case 0:
        case 1:
            out_n[k] = 100;
            switch (in_n[k]) {
            case 1: out_n[k] += 11; break;
            case 5: out_n[k] = -5; break;
            }
            break;
        case 2:
            out_n[k] = 120;
            break;
        case 3:
            out_n[k] = 200;
        }
    }
n_done:
    switch (3) {
    case 1: out_k = 1; break;
    case 3: out_k = 3; break;
    case 5: out_k = 5; break;
    }
    flag = 0;
    switch (flag) {
    case 0: out_b0 = 20; break;
    case 1: out_b0 = 21; break;
    }
    flag = 1;
    switch (flag) {
    case 1: out_b1 = 10;
    }
}
