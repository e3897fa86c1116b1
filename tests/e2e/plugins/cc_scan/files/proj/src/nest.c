/* The include lines of one source. */
#include "local.h"
#include <local.h>
#  include	"inc.h"
#include "sp ace.h"
#include <env0.h>
#include <env.h>
#include <reg.h>
#INCLUDE "none.h"
// #include "commented.h"
/* #include "in a comment.h"
#include "still in it.h" */
const char* s = "#include \"in a string.h\"";
/* /* nested */ #include "after.h" */
#include "local.h" /* an unclosed comment after the directive
#include "hidden.h"
*/
