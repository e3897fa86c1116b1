/* A single declaration, which main.c brings in through a quoted include. */
int from_a;
