/* x */ #include "a.h"
#include <sub/c.h> // y
"str \" #include" /* /* */
#  include "b.h" /* open
*/
