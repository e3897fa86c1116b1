/* Defines one global int, which starts at 0 because it has static storage. */
int a;
