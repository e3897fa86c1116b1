/* The smallest useful input: one global int. */
int x;
