/* Defines one global int, zero at start through its static storage. */
int a;
