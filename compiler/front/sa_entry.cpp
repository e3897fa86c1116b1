// The exported entry of the front end and its services for the driver.
#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/front/byte_values.h"
#include "compiler/front/constants.h"
#include "compiler/front/declarations.h"
#include "compiler/front/front.h"
#include "compiler/front/front_state.h"
#include "compiler/front/functions.h"
#include "compiler/front/getchip.h"
#include "compiler/front/initialisers.h"
#include "compiler/front/parser.h"
#include "compiler/front/records.h"
#include "compiler/front/samain.h"
#include "compiler/front/statements.h"
#include "compiler/front/symtab.h"
#include "compiler/front/xref.h"

#include <cstring>
#include <new>

namespace q3v::front {
namespace {

// Every pass starts from the state of a freshly loaded library.
void reset_pass_state() {
    vmnode = vmsym = vmmac = vmfunc = -1;
    rootWordPos = mactblPos = startNode = 0;
    s_char_int = core::kTyInt;
    std::memset(nowFuncName, 0, sizeof nowFuncName);
    yyfilename = yylineno = 0;
    funcAttr = inFuncDef = 0;
    std::memset(mactbl, 0, sizeof mactbl);
    macp = 0;
    macrsrv = -1;
    chip_reset();
    symtab_reset();
    reset_links();
    fndef = 0;
    statements_reset();
    byte_values_reset();
    functions_reset();
    initialisers_reset();
    decls_reset();
    constants_reset();
    fileScopeSnapshot.clear();
}

} // namespace

int sa(core::CommData* block) {
    reset_pass_state();
    return core::run_pass(block, commdata, comw, [] {
        try {
            samain();
        } catch (const std::bad_alloc&) {
            core::error(106, 0, 0, "heap"); // fatal: leaves through the abort point
        }
    });
}

int safclose(std::FILE* stream) {
    return xref_close_stream(stream);
}

PassLeftovers pass_leftovers() {
    PassLeftovers l;
    l.mactbl_pos = mactblPos;
    l.macro_count = macp;
    l.last_predefined = macrsrv;
    l.file_symbols = fileScopeSnapshot;
    return l;
}

} // namespace q3v::front
