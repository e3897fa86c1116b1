/* Included by another main.c, so its error belongs to the inner file. */
int lm[-1];
