/* The common area: main calls the banked functions its declarations name (their bank comes
   from the function-information file). */
extern int far_add(int a, int b);
extern long far_scale(long v, int k);
extern int far_chain(int v);
extern int far_calls;

int r_add;
long r_scale;
int r_chain;
int r_calls;

int twice(int v) { return v * 2; }

void main(void) {
    r_add = far_add(0x1234, 0x4321);
    r_scale = far_scale(0x10000L, 3);
    r_chain = far_chain(100);
    r_calls = far_calls;
}
