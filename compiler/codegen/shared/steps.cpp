#include "compiler/codegen/shared/steps.h"

#include "compiler/codegen/shared/cgstate.h"

namespace q3v::cg {

void emit_steps(std::span<const Step> steps, bool keep_all) {
    for (const Step& s : steps)
        if (s.keep || keep_all)
            cemitf(s.op, s.mode, s.a, s.b, s.c);
        else
            cemit5(s.op, s.mode, s.a, s.b, s.c);
}

} // namespace q3v::cg
