/* A valid unit holding just one int. */
int x;
