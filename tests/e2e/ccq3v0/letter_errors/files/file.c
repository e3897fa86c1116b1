/* Just one int with external linkage. */
int x;
