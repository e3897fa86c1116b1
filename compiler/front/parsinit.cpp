// The parser's set-up before a unit. The preprocessor and the lexer are reset here; the
// parser's own state (section names, scopes, declaration levels) joins with the grammar.
#include "compiler/front/lexer.h"
#include "compiler/front/pending.h"
#include "compiler/front/preprocessor.h"

namespace q3v::front {

void parsinit() {
    pp_reset();
    lexinit();
}

} // namespace q3v::front
