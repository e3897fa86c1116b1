// The generated parser, compiled inside the front end's namespace between the declarations
// its actions use and the views of its tables.
// clang-format off
#include "compiler/front/parser_prologue.h"
#include "parser.tab.inc"
#include "compiler/front/parser_epilogue.h"
// clang-format on
