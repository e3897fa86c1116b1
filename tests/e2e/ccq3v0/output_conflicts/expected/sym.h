/* Holds the same single definition as hard.h. */
#define SCALE 3
