/* Defines one global int and no code; static storage makes it start at 0. */
int counter;
