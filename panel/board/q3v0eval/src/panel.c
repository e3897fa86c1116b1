#pragma sfr
/* The panel code of the design follows the board's head. */
#include "panel.h"

