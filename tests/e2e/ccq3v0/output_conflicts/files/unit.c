/*
 * scale takes its factor from one header and its offset from the other: 2 gives 2 * 3 + 7 = 13.
 */
#include "unit.h"
#include "found.h"

int total;

int scale(int a)
{
    return a * SCALE + BIAS;
}
