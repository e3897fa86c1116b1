/*
 * dd itself is valid; the error comes from the included header.
 */
#include "hd.h"
int dd;
