/* The negative size puts the error in the header, not in its includer. */
int hh[-1];
