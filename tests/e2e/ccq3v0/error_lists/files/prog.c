/* messages in the source and in four include files */
#include "inc/x.h"
#include "inc/z.inc"
#include "inc/DEFS.H"
#include "inc/tables"
#define X 1
#define X 2
int ok1;
int k = 1 / 0;
int w = 099;
int fine;
int last
