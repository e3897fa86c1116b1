/* A lone int, so the unit has no banked function. */
int x;
