/* Defines the global int that h.h declares extern; it starts at 0. */
int g;
