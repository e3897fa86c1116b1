/*
 * Includes a further header, then emits __LINE__, which has to count this header's lines again
 * after the return.
 */
#include "local.h"
sub_line __LINE__
