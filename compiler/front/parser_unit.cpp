// The generated parser, compiled inside the front end's namespace between the declarations
// its actions use and the views of its tables.
#include "compiler/front/parser_epilogue.h"
#include "compiler/front/parser_prologue.h"
#include "parser.tab.inc"
