/* The offset that scale adds after its multiplication. */
#define BIAS 7
