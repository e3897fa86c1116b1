/*
 * Gives one error in the included file and one of its own, both files being called main.c.
 */
#include "lib/main.c"
int mm[-1];
