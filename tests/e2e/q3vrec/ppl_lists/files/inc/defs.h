/* Defines DEFS and uses it at once, so from_defs is initialized with 1. */
#define DEFS 1
int from_defs = DEFS;
