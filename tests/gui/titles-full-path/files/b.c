/* Defines one global int that starts at 0; its name differs from the one in a.c. */
int b;
