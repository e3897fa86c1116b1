/* Has to be included before second.h, which uses FIRST_M. */
int from_first;
#define FIRST_M 1
