/* The work words of the timer words (TIMER_HOLD ...): a member of its own, linked only
   into a program that uses them. */
#include "macros.h"

USHORT Count00, Count01, Count02, Count03, Count04, Count05, Count06, Count07;
USHORT Count08, Count09, Count0A, Count0B, Count0C, Count0D, Count0E, Count0F;
USHORT Count10, Count11, Count12, Count13, Count14, Count15, Count16, Count17;
USHORT Count18, Count19, Count1A, Count1B, Count1C, Count1D, Count1E, Count1F;
USHORT Count20, Count21, Count22, Count23, Count24, Count25, Count26, Count27;
USHORT Count28, Count29, Count2A, Count2B, Count2C, Count2D, Count2E, Count2F;
USHORT Count30, Count31, Count32, Count33, Count34, Count35, Count36, Count37;
USHORT Count38, Count39, Count3A, Count3B, Count3C, Count3D, Count3E, Count3F;
