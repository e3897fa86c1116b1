/* One macro, standing for the integer constant 3. */
#define SCALE 3
