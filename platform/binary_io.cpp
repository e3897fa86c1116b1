// The byte readers and writers are inline; this unit keeps the library non-empty
// until its other services land.
#include "platform/binary_io.h"
