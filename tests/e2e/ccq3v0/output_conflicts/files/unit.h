/* The factor for scale; without a guard a second inclusion is still valid, since the definition
   would be identical. */
#define SCALE 3
