/* Emits its own name and line and then includes itself without a guard, so only a limit on include
   depth stops it. */
self __FILE__ __LINE__
#include "self.h"
