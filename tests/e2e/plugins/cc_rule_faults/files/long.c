/* Defines a single global int that starts at zero. */
int x;
