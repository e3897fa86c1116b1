/* Gives the constant 1 as a macro that the preprocessor replaces as text. */
#define B 1
