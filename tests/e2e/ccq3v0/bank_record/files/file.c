/* One global without an initialiser, which C starts at zero. */
int x;
