/*
 * Includes one header twice, the second time by a macro that expands to its name.
 */
#include "helper.h"
#define HDR "helper.h"
int before = HELPER_VALUE;
#undef HELPER_VALUE
#include HDR
/* HELPER_VALUE was removed before the second inclusion, which sets it to 7 again, giving 7 + 6 =
   13. */
int after = HELPER_VALUE + TWICE(3);
