/* A minimal unit: one zero-initialised int. */
int x;
