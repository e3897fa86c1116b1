/* Sets r to 1 for a nonzero v and to 2 for zero. */
int r;
void pick(int v) { if (v) r = 1; else r = 2; }
