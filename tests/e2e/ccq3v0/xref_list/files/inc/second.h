/* FIRST_M must already be defined here; with first.h included before, the value is 1. */
int from_second = FIRST_M;
