/*
 * The guard covers TWICE alone; helper_line is defined again at each inclusion.
 */
#ifndef HELPER_ONCE
#define HELPER_ONCE
#define TWICE(x) ((x) + (x))
#endif
#ifndef HELPER_VALUE
#define HELPER_VALUE 7
#endif
int helper_line = __LINE__;
