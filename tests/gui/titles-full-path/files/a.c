/* Defines one global int that starts at 0, with no code beside it. */
int a;
