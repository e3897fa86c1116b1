#include "inc1.h"
#include "inc2.h"
#pragma section @@DATA mydata
int x;
