/*
 * Includes two headers of the same base name from different directories, each with its own error.
 */
#include "a/defs.h"
#include "b/defs.h"
/* This declaration is valid; both errors lie in the headers above. */
int two;
