/* A function defined in an include file: no debug entries of its own. */
static int from_header(int v) { return v + 3; }
