/* Expands X to 1; including it twice is legal because the definitions are identical. */
#define X 1
