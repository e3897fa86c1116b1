/* Functions in bank 1: called from the common area through the bank switch, calling each
   other and back into the common area. */
extern int twice(int v);
int far_calls;

int far_add(int a, int b) {
    far_calls++;
    return a + b;
}

long far_scale(long v, int k) {
    far_calls++;
    return v * k + far_add(k, 1);
}

int far_chain(int v) {
    far_calls++;
    return twice(v) + 3;
}
