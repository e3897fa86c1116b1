/* panel code of the design follows */
#include "panel.h"

