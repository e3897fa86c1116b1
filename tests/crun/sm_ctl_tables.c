/* Static model: switches that become jump tables, each run on its values at both ends of the
   range, inside holes and outside on both sides (to the default, or past the switch without
   one), with fall-through between cases. Unsigned chars by cmp (tableh with -QL2), chars by
   cscmp, ints and enumerations by iscmp (an enumeration of char range by cscmp with -QC),
   unsigned ints by cmpw; a largest value far from the rest tested ahead of the table. Each
   loop runs its switch once per input: a table of ten cases on the loop index stops it. */
enum E { EM6 = -6, EM5, EM4, EM3, EM2, EM1, E0, E1, E2, E3, E4, E5, EWIDE = 300 };
/* Ten consecutive values, -3 to 6, that all fit in a signed char; the 300 of EWIDE takes the other
   enumeration out of that range, so the two enumeration switches below differ in the kind of value
   compared. */
enum S { SM3 = -3, SM2, SM1, S0, S1, S2, S3, S4, S5, S6 };
/* One index serves all the loops, and UNTIL reads it by this name. Each loop has to set it back to
   0, since it still holds the previous loop's input count when that loop is left. */
unsigned char k;
unsigned char in_uc[7] = { 99, 100, 105, 109, 110, 0, 255 };
int out_uc[7];
unsigned char in_uz[6] = { 0, 11, 12, 255, 5, 6 };
/* Preset to a value that no case stores: the switch has no default, so inputs 12 and 255 must
   leave elements 2 and 3 at -7, which shows that no case ran for them. */
int out_uz[6] = { -7, -7, -7, -7, -7, -7 };
/* 249 is the direct neighbour of the lone case 250, while 0 and 11 enclose the run 1 to 10; all
   three must reach the default. */
unsigned char in_ut[6] = { 250, 1, 10, 11, 0, 249 };
int out_ut[6];
signed char in_c[8] = { -128, -6, -5, 0, 5, 6, 127, -1 };
int out_c[8];
signed char in_cp[6] = { 2, 3, 14, 15, -3, 8 };
int out_cp[6];
/* The smallest int is written as -32767 - 1 because 32768 is not a 16-bit int constant. -1001 and
   -989 lie one step outside the cases on either side. */
int in_i[7] = { -32767 - 1, 32767, -1000, -990, -989, -1001, -995 };
int out_i[7];
/* The cases end at the largest unsigned value, so nothing lies above them; one step past 65535
   wraps to 0, which is therefore an input of its own. */
unsigned in_u[6] = { 0, 65525u, 65535u, 65526u, 65530u, 32768u };
int out_u[6];
unsigned in_ut2[6] = { 40000u, 0, 9, 10, 39999u, 65535u };
int out_ut2[6];
/* EM6 - 1 and E5 + 1 are -7 and 6, values with no enumerator, placed one step outside each end of
   the cases. */
enum E in_e[6] = { EM6, E5, E0, EM1, EM6 - 1, E5 + 1 };
int out_e[6];
enum S in_s[5] = { SM3, S6, SM3 - 1, S6 + 1, S0 };
int out_s[5];
unsigned char in_h[7] = { 0, 1, 2, 17, 18, 19, 255 };
int out_h[7];
/* Counts the inputs handed to the switches over all loops, 70 in the end, which fits the byte. A
   loop left too early or too late changes this sum even if its results look right. */
unsigned char steps;
/* expect out_uc: int[7] = { -1, 1, 6, 10, -1, -1, -1 } */
/* expect out_uz: int[6] = { 100, 111, -7, -7, 105, 106 } */
/* expect out_ut: int[6] = { 250, 1, 10, -1, -1, -1 } */
/* expect out_c: int[8] = { 99, 99, -5, 3, 105, 99, 99, 5 } */
/* expect out_cp: int[6] = { -1, 3, 14, -1, -1, 8 } */
/* expect out_i: int[7] = { 0, 0, 1, 11, 0, 0, 6 } */
/* expect out_u: int[6] = { -1, -1, 10, 1, 5, -1 } */
/* expect out_ut2: int[6] = { 7, 100, 109, -1, -1, -1 } */
/* expect out_e: int[6] = { -60, 50, 0, -10, 77, 77 } */
/* expect out_s: int[5] = { -3, 6, 99, 99, 0 } */
/* expect out_h: int[7] = { 0, -1, 2, -1, 18, -1, -1 } */
/* expect steps: unsigned char = 7 + 6 + 6 + 8 + 6 + 7 + 6 + 6 + 6 + 5 + 7 */
/* crun settings: a12+sm, a12+sm+nc, a12+sm0, a12+sm16, a12+sm+ql2, a12+sm+nc+ql2, a12+sm+nq, a12+sm+asm, d16+sm, b48+sm, smoptions, a12, d16 */

#define UNTIL(n, done)                                                                      \
    switch (k) {                                                                           \
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:         \
        break;                                                                             \
    default:                                                                               \
        goto done;                                                                         \
    }                                                                                      \
    switch (k) {                                                                           \
    case n: case n + 1: case n + 2: case n + 3: case n + 4: case n + 5: case n + 6:        \
    case n + 7: case n + 8: case n + 9:                                                    \
        goto done;                                                                         \
    }                                                                                      \
    steps++

void main(void)
{
    /* The for has no condition, and a break inside a switch leaves only that switch, so the goto
       in UNTIL is the only way out. With 7, passes 0 to 6 add to steps; at k = 7 the second switch
       of the macro jumps before steps or in_uc[7] is touched. */
    for (k = 0;; k++) {
        UNTIL(7, uc_done);
        switch (in_uc[k]) {
        /* Results are the input less 99, so an entry off by one shows: 105 has to give 6. */
        case 100: out_uc[k] = 1; break;
        case 101: out_uc[k] = 2; break;
        case 102: out_uc[k] = 3; break;
        case 103: out_uc[k] = 4; break;
        case 104: out_uc[k] = 5; break;
        case 105: out_uc[k] = 6; break;
        case 106: out_uc[k] = 7; break;
        case 107: out_uc[k] = 8; break;
        case 108: out_uc[k] = 9; break;
        case 109: out_uc[k] = 10; break;
        default: out_uc[k] = -1;
        }
    }
/* Labels belong to the whole function, so each loop needs a done label of its own. */
uc_done:
    for (k = 0;; k++) {
        UNTIL(6, uz_done);
        switch (in_uz[k]) {
        /* The cases begin at the lowest unsigned char, so an input can miss them only from above. */
        case 0: out_uz[k] = 100; break;
        case 1: out_uz[k] = 101; break;
        case 2: out_uz[k] = 102; break;
        case 3: out_uz[k] = 103; break;
        case 4: out_uz[k] = 104; break;
        case 5: out_uz[k] = 105; break;
        case 6: out_uz[k] = 106; break;
        case 7: out_uz[k] = 107; break;
        case 8: out_uz[k] = 108; break;
        case 9: out_uz[k] = 109; break;
        case 10: out_uz[k] = 110; break;
        case 11: out_uz[k] = 111; break;
        }
    }
uz_done:
    for (k = 0;; k++) {
        UNTIL(6, ut_done);
        switch (in_ut[k]) {
        case 1: out_ut[k] = 1; break;
        case 2: out_ut[k] = 2; break;
        case 3: out_ut[k] = 3; break;
        case 4: out_ut[k] = 4; break;
        case 5: out_ut[k] = 5; break;
        case 6: out_ut[k] = 6; break;
        case 7: out_ut[k] = 7; break;
        case 8: out_ut[k] = 8; break;
        case 9: out_ut[k] = 9; break;
        case 10: out_ut[k] = 10; break;
        /* The gap from 10 to 250 is too wide for one dense range, hence the separate test of this
           value. */
        case 250: out_ut[k] = 250; break;
        default: out_ut[k] = -1; break;
        }
    }
ut_done:
    for (k = 0;; k++) {
        UNTIL(8, c_done);
        /* The fall-through cases add to the element, so it must start from 0. */
        out_c[k] = 0;
        switch (in_c[k]) {
        case -5: out_c[k] = -5; break;
        case -4: out_c[k] = -4; break;
        case -3: out_c[k] = -3; break;
        case -2: out_c[k] = -2; break;
        /* Runs on through the next two cases: -1 gives 2 + 2 + 1 = 5, and 0 enters one step later
           and gives 2 + 1 = 3. A break added here would change both the path and the result. */
        case -1: out_c[k] += 2;
        case 0: out_c[k] += 2;
        case 1: out_c[k] += 1; break;
        case 2: out_c[k] = 102; break;
        case 3: out_c[k] = 103; break;
        case 4: out_c[k] = 104; break;
        case 5: out_c[k] = 105; break;
        default: out_c[k] = 99;
        }
    }
c_done:
    for (k = 0;; k++) {
        UNTIL(6, cp_done);
        switch (in_cp[k]) {
        /* All cases are positive although the type is signed: -3 must count as below 3, not as the
           large unsigned byte 253. */
        case 3: out_cp[k] = 3; break;
        case 4: out_cp[k] = 4; break;
        case 5: out_cp[k] = 5; break;
        case 6: out_cp[k] = 6; break;
        case 7: out_cp[k] = 7; break;
        case 8: out_cp[k] = 8; break;
        case 9: out_cp[k] = 9; break;
        case 10: out_cp[k] = 10; break;
        case 11: out_cp[k] = 11; break;
        case 12: out_cp[k] = 12; break;
        case 13: out_cp[k] = 13; break;
        case 14: out_cp[k] = 14; break;
        default: out_cp[k] = -1; break;
        }
    }
cp_done:
    for (k = 0;; k++) {
        UNTIL(7, i_done);
        switch (in_i[k]) {
        /* Eleven cases, each storing its distance from -1001: -995 gives 6 and -990 gives 11. */
        case -1000: out_i[k] = 1; break;
        case -999: out_i[k] = 2; break;
        case -998: out_i[k] = 3; break;
        case -997: out_i[k] = 4; break;
        case -996: out_i[k] = 5; break;
        case -995: out_i[k] = 6; break;
        case -994: out_i[k] = 7; break;
        case -993: out_i[k] = 8; break;
        case -992: out_i[k] = 9; break;
        case -991: out_i[k] = 10; break;
        case -990: out_i[k] = 11; break;
        default: out_i[k] = 0; break;
        }
    }
i_done:
    for (k = 0;; k++) {
        UNTIL(6, u_done);
        switch (in_u[k]) {
        /* Every case has the top bit set and would be negative as an int (65526 as -10), so the
           order of the comparison matters for 0 and 32768, which lie below the range only when
           compared as unsigned. */
        case 65526u: out_u[k] = 1; break;
        case 65527u: out_u[k] = 2; break;
        case 65528u: out_u[k] = 3; break;
        case 65529u: out_u[k] = 4; break;
        case 65530u: out_u[k] = 5; break;
        case 65531u: out_u[k] = 6; break;
        case 65532u: out_u[k] = 7; break;
        case 65533u: out_u[k] = 8; break;
        case 65534u: out_u[k] = 9; break;
        case 65535u: out_u[k] = 10; break;
        default: out_u[k] = -1; break;
        }
    }
u_done:
    for (k = 0;; k++) {
        UNTIL(6, ut2_done);
        switch (in_ut2[k]) {
        case 0: out_ut2[k] = 100; break;
        case 1: out_ut2[k] = 101; break;
        case 2: out_ut2[k] = 102; break;
        case 3: out_ut2[k] = 103; break;
        case 4: out_ut2[k] = 104; break;
        case 5: out_ut2[k] = 105; break;
        case 6: out_ut2[k] = 106; break;
        case 7: out_ut2[k] = 107; break;
        case 8: out_ut2[k] = 108; break;
        case 9: out_ut2[k] = 109; break;
        /* Above 32767, so it too needs an unsigned comparison. Its result 7 lies outside 100 to
           109 and cannot be mistaken for that of a table entry; 39999 must not match. */
        case 40000u: out_ut2[k] = 7; break;
        default: out_ut2[k] = -1; break;
        }
    }
ut2_done:
    for (k = 0;; k++) {
        UNTIL(6, e_done);
        switch (in_e[k]) {
        case EM6: out_e[k] = -60; break;
        case EM5: out_e[k] = -50; break;
        case EM4: out_e[k] = -40; break;
        case EM3: out_e[k] = -30; break;
        case EM2: out_e[k] = -20; break;
        case EM1: out_e[k] = -10; break;
        case E0: out_e[k] = 0; break;
        case E1: out_e[k] = 10; break;
        case E2: out_e[k] = 20; break;
        case E3: out_e[k] = 30; break;
        case E4: out_e[k] = 40; break;
        case E5: out_e[k] = 50; break;
        /* 77 is no multiple of ten, unlike the results of the cases, so a wrongly taken case
           cannot look like the default. */
        default: out_e[k] = 77; break;
        }
    }
e_done:
    for (k = 0;; k++) {
        UNTIL(5, s_done);
        switch (in_s[k]) {
        case SM3: out_s[k] = -3; break;
        case SM2: out_s[k] = -2; break;
        case SM1: out_s[k] = -1; break;
        case S0: out_s[k] = 0; break;
        case S1: out_s[k] = 1; break;
        case S2: out_s[k] = 2; break;
        case S3: out_s[k] = 3; break;
        case S4: out_s[k] = 4; break;
        case S5: out_s[k] = 5; break;
        case S6: out_s[k] = 6; break;
        /* Reached by -4 and 7, one step beyond SM3 and S6. */
        default: out_s[k] = 99; break;
        }
    }
s_done:
    for (k = 0;; k++) {
        UNTIL(7, h_done);
        switch (in_h[k]) {
        /* Only even values have cases, so 1 and 17 pass a check of the range 0 to 18 and must
           still end in the default, as 19 and 255 do from outside. */
        case 0: out_h[k] = 0; break;
        case 2: out_h[k] = 2; break;
        case 4: out_h[k] = 4; break;
        case 6: out_h[k] = 6; break;
        case 8: out_h[k] = 8; break;
        case 10: out_h[k] = 10; break;
        case 12: out_h[k] = 12; break;
        case 14: out_h[k] = 14; break;
        case 16: out_h[k] = 16; break;
        case 18: out_h[k] = 18; break;
        default: out_h[k] = -1; break;
        }
    }
/* The empty statement is needed because a label must be followed by a statement, not by the
   closing brace. */
h_done:
    ;
}
