/* Interrupt functions reached through their vectors while main runs: a handler that saves
   what it uses on the stack, one that switches to register bank 2, one on a stack of its
   own, one that calls an ordinary function (so the pseudo-registers and run-time words are
   saved with the registers), and one with two vectors. main keeps a running sum and a
   pointer walk in registers across the requests; each handler counts its entries. */
/* crun settings: default, d16+asm+nq, a12+qr, a12+qr+asm, b48+nq */
/* crun irq: INTTM0@1500, INTP0@2500, INTP1@3500, INTAD@4500, INTSR@5500, INTST@6500 */
/* crun irq: INTP0@7500 */
/* crun steps: 3000000 */
#pragma interrupt INTTM0 on_timer
#pragma interrupt INTP0 on_edge rb2
#pragma interrupt INTP1 on_stack sp=own_stack+48
#pragma interrupt INTAD on_call
#pragma interrupt INTSR on_twice
#pragma interrupt INTST on_twice
#pragma EI

unsigned char own_stack[48];

int timer_hits;
/* expect timer_hits: int = 1 */
int edge_hits;
/* expect edge_hits: int = 2 */
unsigned char edge_mix;
/* expect edge_mix: unsigned char = 0x5A ^ 0x5B */
int stack_hits;
/* expect stack_hits: int = 1 */
long stack_long;
/* expect stack_long: long = 0x12345678L * 3 */
int call_hits;
/* expect call_hits: int = 1 */
long call_result;
/* expect call_result: long = 100000L / 7 + 3 */
int twice_hits;
/* expect twice_hits: int = 2 */

long sum;
/* expect sum: long = 300L * 301L / 2 */
unsigned int weighted;
/* expect weighted: unsigned = 300L * 301L * 601L / 6 % 65536 */
int table[8] = {1, 2, 3, 4, 5, 6, 7, 8};
int walked;
/* expect walked: int = 37 * 36 + 1 + 2 + 3 + 4 */

long scale(long v, int d) { return v / d + 3; }

__interrupt void on_timer(void) { timer_hits++; }

__interrupt void on_edge(void) {
    unsigned char k = (unsigned char)(0x5A + edge_hits);
    edge_mix ^= k;
    edge_hits++;
}

__interrupt void on_stack(void) {
    long v = 0x12345678L;
    stack_long = v + v + v;
    stack_hits++;
}

__interrupt void on_call(void) {
    register int k;
    for (k = 0; k < 2; k++) call_hits++;
    call_result = scale(100000L, 7);
    call_hits--;
}

__interrupt void on_twice(void) { twice_hits++; }

void main(void) {
    unsigned int i;
    int *p = table;
    EI();
    for (i = 1; i <= 300; i++) {
        sum += i;
        weighted += i * i;
        walked += *p;
        if (++p == table + 8) p = table;
    }
}
