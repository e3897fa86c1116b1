/* Control flow driven by state variables: if/else chains, while/do/for with break and
   continue, goto forwards and backwards, switch as a jump table, as a chain with its largest
   case tested first, and with fall-through on a char value; ?: picking a constant. */
int state, steps1, steps2, steps3, steps4;
int seen_w, seen_d, seen_f, seen_g;
int sw_dense, sw_sparse, sw_def, sw_fall;
unsigned int u;
char c;
unsigned char uc;
long l;

int v;

void main(void)
{
    state = 3;
    while (state) {
        if (state == 3) state = 2;
        else if (state == 2) state = 1;
        else state = 0;
        seen_w = state;
    }
    state = 2;
    do {
        if (state == 2) { state = 1; continue; }
        state = 0;
        seen_d = 7;
    } while (state);
    for (state = 1; state; ) {
        if (state != 1) break;
        state = 0;
        seen_f = 5;
    }
    state = 0;
again:
    if (state == 0) { state = 1; goto again; }
    goto skip;
    seen_g = 99;
skip:
    seen_g = seen_g == 0 ? 4 : 8;
    v = 7;
    switch (v) {
    case 0: sw_dense = 10; break;
    case 1: sw_dense = 11; break;
    case 2: sw_dense = 12; break;
    case 3: sw_dense = 13; break;
    case 4: sw_dense = 14; break;
    case 5: sw_dense = 15; break;
    case 6: sw_dense = 16; break;
    case 7: sw_dense = 17; break;
    case 8: sw_dense = 18; break;
    case 9: sw_dense = 19; break;
    }
    u = 60000;
    switch (u) {
    case 0: case 1: case 2: case 3: case 4:
    case 5: case 6: case 7: case 8: case 9: sw_sparse = 1; break;
    case 60000: sw_sparse = 2; break;
    default: sw_sparse = 3;
    }
    c = -3;
    switch (c) {
    case -3: sw_fall = 1;
    case 5: sw_fall = 2; break;
    default: sw_fall = 3;
    }
}

/* expect state: int = 1 */
/* expect seen_w: int = 0 */
/* expect seen_d: int = 7 */
/* expect seen_f: int = 5 */
/* expect seen_g: int = 4 */
/* expect sw_dense: int = 17 */
/* expect sw_sparse: int = 2 */
/* expect sw_fall: int = 2 */
