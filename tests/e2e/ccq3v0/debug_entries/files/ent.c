/* Debug entries of functions and tags: interrupt attributes in a function's aux entry
   (callt 1, callf 0, PASCAL callf 1, an interrupt function on a stack of its own 1, any
   other 0), and structures that point at each other (each member gets its tag's index,
   the one written later too); a static variable, a block static, and a function from an
   include file with a long name. */
#pragma interrupt INTP0 on_stack sp=stk+16
#pragma interrupt INTP1 on_bank rb1
#include "a_header_with_a_rather_long_name.h"
unsigned char stk[16];
struct b;
struct a { struct b *to_b; int n; };
struct b { struct a *to_a; struct a inner; };
struct b chain;
int hits;
static int kept = 5;

callt int by_table(int v) { return v + 1; }
callf int by_area(int v) { return v + 2; }
__pascal callf int by_area_pascal(int v, int w) { return v + w; }
__interrupt void on_stack(void) { hits++; }
__interrupt void on_bank(void) { hits--; }
int plain(struct a *p) {
    static int calls;
    calls++;
    return p->n + from_header(kept) + calls;
}

void main(void) {
    chain.inner.n = by_table(1) + by_area(2) + by_area_pascal(3, 4);
    hits = plain(&chain.inner);
}
