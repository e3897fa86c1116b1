/* Compare chains on a value read through a pointer (array elements by a variable index):
   each case must compare the element, not what the previous compare left in the pointer's
   register. Chars with and without -QC, ints, unsigned ints and enumerations. */
enum E { NEG = -300, ZERO = 0, POS = 300 };
unsigned char k;
signed char in_c[5] = { -128, 127, -1, 0, 2 };
int out_c[5];
unsigned char in_uc[4] = { 255, 0, 7, 1 };
int out_uc[4];
int in_i[6] = { -32767 - 1, 32767, -1, 0, 1000, 999 };
int out_i[6];
unsigned in_u[5] = { 0, 65535u, 32768u, 32767, 1 };
int out_u[5];
enum E in_e[4] = { NEG, ZERO, POS, POS - 1 };
int out_e[4] = { 9, 9, 9, 9 };
/* expect out_c: int[5] = { 1, 2, 3, 4, 0 } */
/* expect out_uc: int[4] = { 1, 2, 0, 3 } */
/* expect out_i: int[6] = { 1, 2, 3, 3, 5, 0 } */
/* expect out_u: int[5] = { 1, 2, 3, 0, 6 } */
/* expect out_e: int[4] = { -3, 0, 3, 9 } */
/* crun settings: default, a12+nc, a12+sm, a12+sm+nc */
void main(void)
{
    for (k = 0; k < 5; k++) {
        switch (in_c[k]) {
        case -128: out_c[k] = 1; break;
        case 127: out_c[k] = 2; break;
        case -1: out_c[k] = 3; break;
        case 0: out_c[k] = 4; break;
        }
    }
    for (k = 0; k < 4; k++) {
        switch (in_uc[k]) {
        case 255: out_uc[k] = 1; break;
        case 0: out_uc[k] = 2; break;
        case 1: out_uc[k] = 3; break;
        }
    }
    for (k = 0; k < 6; k++) {
        switch (in_i[k]) {
        case -32767 - 1: out_i[k] = 1; break;
        case 32767: out_i[k] = 2; break;
        case -1:
        case 0: out_i[k] = 3; break;
        case 1000: out_i[k] = 5; break;
        default: out_i[k] = 0; break;
        }
    }
    for (k = 0; k < 5; k++) {
        switch (in_u[k]) {
        case 0: out_u[k] = 1; break;
        case 65535u: out_u[k] = 2; break;
        case 32768u: out_u[k] = 3; break;
        case 1: out_u[k] = 6; break;
        default: out_u[k] = 0; break;
        }
    }
    for (k = 0; k < 4; k++) {
        switch (in_e[k]) {
        case NEG: out_e[k] = -3; break;
        case ZERO: out_e[k] = 0; break;
        case POS: out_e[k] = 3; break;
        }
    }
}
