/* A single uninitialised global: data to place, but no code. */
int x;
