/* A single int, enough to make a valid unit. */
int x;
